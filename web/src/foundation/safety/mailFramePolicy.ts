import { serviceOrigin } from "./serviceUrl";

/**
 * What a mail shown in its frame may load. Its own inline styles and inline or stored pictures
 * always; pictures, stylesheets and fonts from other sites only when the reader asked for them
 * (a loaded picture tells the sender that, when and where the mail was read), and then only over
 * https. Nothing else: no plain-http or local address, no frame, form target or base address.
 */
export function mailFramePolicy(remoteContent: boolean, origin: string = serviceOrigin()): string {
  const remote = remoteContent ? " https:" : "";
  return [
    "default-src 'none'",
    `style-src 'unsafe-inline'${remote}`,
    `img-src data: ${origin}${remote}`,
    `font-src data:${remote}`,
    "form-action 'none'",
    "base-uri 'none'",
  ].join("; ");
}

/**
 * The sanitised document with its policy in front: the parser puts the element into the head
 * before anything the mail holds, whatever the mail's own markup says.
 */
export function withMailFramePolicy(html: string, policy: string): string {
  const content = policy.replace(/&/g, "&amp;").replace(/"/g, "&quot;");
  return `<meta http-equiv="Content-Security-Policy" content="${content}">${html}`;
}

/** Whether a mail asks for anything from another site: a picture, a background or a stylesheet. */
export function mailAsksForRemoteContent(html: string | null | undefined): boolean {
  return /\b(?:src|background)\s*=\s*["']?\s*(?:https?:)?\/\/|url\s*\(|@import/i.test(html ?? "");
}
