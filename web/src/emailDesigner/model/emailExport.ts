import { isMergeFieldLink, sanitizeHtml } from "../../foundation/safety/sanitizeHtml";
import { safeHref } from "../../foundation/safety/links";
import { serviceOrigin } from "../../foundation/safety/serviceUrl";
import {
  defaultBodySettings,
  type EmailBlock,
  type EmailBodySettings,
  type EmailDesignContent,
  type EmailRow,
  type Padding,
  type SocialIcon,
} from "./emailDesign";

/** A value as text inside HTML: "&", "<", ">" and the double quote become entities. */
export function escapeEmailHtml(value: unknown): string {
  return String(value ?? "")
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");
}

const numberOr = (value: unknown, fallback: number): number => {
  const number = typeof value === "number" ? value : Number(value);
  return Number.isFinite(number) ? number : fallback;
};

/** Padding as CSS, a missing side counting 0. */
export function paddingToCss(padding: Partial<Padding> | null | undefined): string {
  const side = (value: unknown) => `${numberOr(value ?? 0, 0)}px`;
  return [padding?.top, padding?.right, padding?.bottom, padding?.left].map(side).join(" ");
}

/**
 * A stored value as a CSS value inside a style attribute: characters that would end the
 * declaration, the rule or the attribute are dropped, so a value changes only its own property.
 */
function css(value: unknown): string {
  return escapeEmailHtml(String(value ?? "").replace(/[;{}<>"\\]/g, ""));
}

/**
 * CSS text inside a style element: every "<" becomes the CSS escape "\3C " (the blank ends the
 * escape), so no sequence of removals or edits can make the text close the element or open a
 * comment; "-->" is dropped for mail programs that read comments around style text.
 */
function styleText(value: string): string {
  return value.replace(/</g, "\\3C ").replace(/-->/g, "");
}

/** A link of a mail: a safe web, mail or phone address, a fragment or a merge field; else "#". */
export function mailHref(value: unknown): string {
  const text = String(value ?? "").trim();
  if (text.startsWith("#") || isMergeFieldLink(text)) return text;
  return safeHref(text) ?? "#";
}

/** A picture of a mail: a web address or a path on the service; else none. */
function mailImageSource(value: unknown): string {
  const text = String(value ?? "").trim();
  return safeHref(text, { schemes: ["http", "https"], allowRelative: true }) !== null ||
    /^data:image\/[a-z0-9.+-]+[;,]/i.test(text)
    ? text
    : "";
}

// A link opens in a new window unless it asks for the same one.
const linkTarget = (value: unknown): string => (value === "_self" ? "_self" : "_blank");
const headingTags = new Set(["h1", "h2", "h3", "h4", "h5", "h6"]);
const presentation = 'role="presentation" cellpadding="0" cellspacing="0" border="0"';
const wideTable = `<table width="100%" ${presentation}>`;
const str = (value: unknown, fallback = ""): string =>
  value === undefined || value === null || value === "" ? fallback : String(value);

type BodyFont = { fontFamily: string; defaultFontSize: number };

function textStyle(props: Record<string, unknown>, font: BodyFont, fontSize: unknown): string[] {
  return [
    `font-size:${css(fontSize)}px`,
    `font-family:${css(str(props.fontFamily, font.fontFamily))}`,
    `font-weight:${css(props.fontWeight)}`,
    `color:${css(props.color)}`,
    `background-color:${css(props.backgroundColor)}`,
    `text-align:${css(props.textAlign)}`,
    `padding:${paddingToCss(props.padding as Padding)}`,
    `line-height:${css(props.lineHeight)}`,
  ];
}

function borderCss(border: unknown): string | null {
  const value = (border ?? {}) as { style?: unknown; width?: unknown; color?: unknown };
  if (!value.style || value.style === "none") return null;
  return `${css(value.width)}px ${css(value.style)} ${css(value.color)}`;
}

const socialLooks: Record<string, { color: string; letters: string }> = {
  facebook: { color: "#1877f2", letters: "f" },
  twitter: { color: "#1da1f2", letters: "X" },
  instagram: { color: "#e4405f", letters: "in" },
  linkedin: { color: "#0a66c2", letters: "Li" },
  youtube: { color: "#ff0000", letters: "Yt" },
};

export function socialLook(platform: string): { color: string; letters: string } {
  return socialLooks[platform] ?? { color: "#333333", letters: platform.charAt(0).toUpperCase() };
}

function exportSocial(props: Record<string, unknown>): string {
  const icons = (Array.isArray(props.icons) ? (props.icons as SocialIcon[]) : []).filter(
    (icon) => icon?.enabled,
  );
  if (icons.length === 0) return "";
  const size = numberOr(props.iconSize, 0) || 32;
  const spacing = numberOr(props.iconSpacing ?? 8, 8);
  const cells = icons.map((icon, index) => {
    const look = socialLook(String(icon.platform ?? ""));
    let background = look.color;
    let foreground = "#ffffff";
    let extra = "";
    if (props.style === "dark") background = "#333333";
    else if (props.style === "outlined") {
      background = "transparent";
      foreground = look.color;
      extra = `border:2px solid ${look.color};`;
    }
    const gap = index < icons.length - 1 ? `padding-right:${spacing}px;` : "";
    const style =
      `display:inline-block;width:${size}px;height:${size}px;line-height:${size}px;text-align:center;` +
      `border-radius:50%;background-color:${background};color:${foreground};${extra}` +
      `font-size:${Math.round(size * 0.4)}px;font-family:Arial,sans-serif;font-weight:bold;text-decoration:none;`;
    return (
      `<td style="${gap}vertical-align:middle;"><a href="${escapeEmailHtml(mailHref(str(icon.url, "#")))}" ` +
      `target="_blank" style="${escapeEmailHtml(style)}">${escapeEmailHtml(look.letters)}</a></td>`
    );
  });
  return (
    `<div style="text-align:${css(props.alignment)};padding:${paddingToCss(props.padding as Padding)}">` +
    `<table ${presentation} style="margin:0 auto;"><tr>${cells.join("")}</tr></table></div>`
  );
}

function exportImage(props: Record<string, unknown>): string {
  const cell = `<td style="padding:${paddingToCss(props.padding as Padding)};text-align:${css(str(props.alignment, "center"))};">`;
  const src = mailImageSource(props.src);
  if (src === "") return `${wideTable}<tr>${cell}<!-- No image uploaded --></td></tr></table>`;
  const width = str(props.width);
  const height = str(props.height);
  let style = `max-width:100%;height:${height === "" || height === "auto" ? "auto" : css(height)};`;
  const radius = numberOr(props.borderRadius, 0);
  if (radius !== 0) style += `border-radius:${radius}px;`;
  const border = borderCss(props.border);
  if (border !== null) style += `border:${border};`;
  style += "display:block;margin:0 auto;";
  let image =
    `<img src="${escapeEmailHtml(src)}" alt="${escapeEmailHtml(props.alt)}" ` +
    `width="${width === "100%" ? "100%" : escapeEmailHtml(width)}" style="${style}" border="0">`;
  if (str(props.linkUrl) !== "") {
    image =
      `<a href="${escapeEmailHtml(mailHref(props.linkUrl))}" target="${linkTarget(props.linkTarget)}" ` +
      `style="text-decoration:none;">${image}</a>`;
  }
  return `${wideTable}<tr>${cell}${image}</td></tr></table>`;
}

function exportButton(props: Record<string, unknown>, font: BodyFont): string {
  const radius = numberOr(props.borderRadius, 0);
  const height = str(props.height);
  const width = str(props.width);
  const cellStyle =
    `border-radius:${radius}px;background-color:${css(props.backgroundColor)};text-align:center;` +
    (height !== "" && height !== "100%" ? `height:${css(height)};` : "");
  const linkStyle =
    "display:inline-block;" +
    (width !== "" && width !== "100%" ? `width:${css(width)};` : "") +
    `padding:${paddingToCss(props.padding as Padding)};font-size:${css(props.fontSize)}px;` +
    `font-family:${css(str(props.fontFamily, font.fontFamily))};font-weight:${css(props.fontWeight)};` +
    `color:${css(props.color)};text-decoration:none;border-radius:${radius}px;` +
    `border:${borderCss(props.border) ?? "none"};`;
  return (
    `<div style="text-align:${css(props.textAlign)};padding:10px;">` +
    `<table ${presentation} style="margin:0 auto;"><tr><td style="${cellStyle}">` +
    `<a href="${escapeEmailHtml(mailHref(props.linkUrl))}" target="${linkTarget(props.linkTarget)}" ` +
    `style="${linkStyle}">${escapeEmailHtml(props.text)}</a></td></tr></table></div>`
  );
}

/** The HTML of one block; a block of an unknown type exports nothing. */
export function exportBlock(block: EmailBlock, font: BodyFont): string {
  const props = block.props ?? {};
  switch (block.type) {
    case "heading": {
      const tag = headingTags.has(String(props.tag)) ? String(props.tag) : "h1";
      const style = [...textStyle(props, font, props.fontSize), "margin:0"].join(";");
      return `<${tag} style="${style}">${sanitizeHtml(str(props.content), "mailFragment")}</${tag}>`;
    }
    case "text": {
      const style = textStyle(props, font, str(props.fontSize, String(font.defaultFontSize))).join(";");
      return `<div style="${style}">${sanitizeHtml(str(props.content), "mailFragment")}</div>`;
    }
    case "image":
      return exportImage(props);
    case "button":
      return exportButton(props, font);
    case "divider": {
      const width = Math.max(numberOr(props.borderTopWidth, 0), 1);
      return (
        `${wideTable}<tr><td style="padding:${paddingToCss(props.padding as Padding)};">` +
        `<div style="border-top:${width}px ${css(props.borderTopStyle)} ${css(props.borderTopColor)};` +
        `width:${css(props.width)};max-width:100%;margin:0 auto;font-size:0;line-height:0;height:0;">&nbsp;</div>` +
        "</td></tr></table>"
      );
    }
    case "spacer": {
      const height = Math.max(numberOr(props.height, 0), 1);
      return (
        `${wideTable}<tr><td style="height:${height}px;background-color:${css(str(props.backgroundColor, "transparent"))};` +
        'font-size:0;line-height:0;mso-line-height-rule:exactly;">&nbsp;</td></tr></table>'
      );
    }
    case "social":
      return exportSocial(props);
    case "html":
      return `<div style="padding:${paddingToCss(props.padding as Padding)}">${sanitizeHtml(str(props.rawHtml), "mailFragment")}</div>`;
    default:
      return "";
  }
}

function bodySettingsOf(content: EmailDesignContent): EmailBodySettings {
  return { ...defaultBodySettings, ...content.bodySettings };
}

function exportRow(row: EmailRow, font: BodyFont): string {
  const columns = row.columns ?? [];
  const several = columns.length > 1;
  const cells = columns.map((column) => {
    const blocks = (column.blocks ?? []).map((block) => exportBlock(block, font)).join("");
    return (
      `<td${several ? ' class="email-col"' : ""} width="${css(column.width)}%" ` +
      `style="vertical-align:top;padding:0;${several ? "display:inline-block;" : ""}" valign="top">` +
      `${blocks === "" ? "&nbsp;" : blocks}</td>`
    );
  });
  return (
    `<tr><td style="padding:${paddingToCss(row.props?.padding)};background-color:${css(row.props?.backgroundColor)};">` +
    `${wideTable}<tr>${cells.join("")}</tr></table></td></tr>`
  );
}

/** The body HTML: the outer table with the content table and one table row per design row. */
export function exportBodyContent(content: EmailDesignContent): string {
  const body = bodySettingsOf(content);
  const font = { fontFamily: body.fontFamily, defaultFontSize: body.defaultFontSize };
  const width = css(body.contentWidth);
  return (
    `<table width="100%" ${presentation} style="background-color:${css(body.backgroundColor)};">` +
    '<tr><td align="center" style="padding:0;">' +
    `<table class="email-container" role="presentation" width="${width}" cellpadding="0" cellspacing="0" border="0" ` +
    `style="max-width:${width}px;width:100%;">` +
    content.rows.map((row) => exportRow(row, font)).join("") +
    "</table></td></tr></table>"
  );
}

/** The rules that stack columns on narrow screens, without their media query. */
export const responsiveRules = [
  ".email-container { width: 100% !important; }",
  ".email-col { display: block !important; width: 100% !important; max-width: 100% !important; }",
  ".email-col img { width: 100% !important; height: auto !important; }",
  "/* Scale down headings and buttons on mobile */",
  "h1 { font-size: 22px !important; }",
  "h2 { font-size: 18px !important; }",
  "h3 { font-size: 16px !important; }",
  "/* Prevent horizontal overflow */",
  "table { table-layout: fixed !important; }",
  "td { word-break: break-word !important; }",
  "img { max-width: 100% !important; height: auto !important; }",
].join("\n");

/** The default CSS: the responsive media rule and the inactive overrides for word-processor mail programs. */
export function exportDefaultCss(content: EmailDesignContent): string {
  const font = styleText(bodySettingsOf(content).fontFamily).replace(/\*\//g, "");
  return [
    "/* Responsive: stack columns on small screens */",
    "@media only screen and (max-width: 480px) {",
    responsiveRules,
    "}",
    "/* MSO (Outlook) overrides */",
    "/* table { border-collapse: collapse; } */",
    `/* td { font-family: ${font}; } */`,
  ].join("\n");
}

/** The hand-written body, cleaned like any other piece of mail HTML. */
export function cleanEditedBody(html: string): string {
  return sanitizeHtml(html, "mailFragment");
}

/** Storage pictures and other site paths of `src` and storage `url(…)` on the service's origin. */
export function absolutizeStorageUrls(html: string, origin: string = serviceOrigin()): string {
  return html
    .replace(/(\ssrc\s*=\s*["'])(\/storage\/)/gi, `$1${origin}$2`)
    .replace(/(\ssrc\s*=\s*["'])(\/(?!\/))/gi, `$1${origin}$2`)
    .replace(/(url\(\s*["']?)(\/storage\/)/gi, `$1${origin}$2`);
}

const headOpening = [
  '<meta charset="utf-8">',
  '<meta name="viewport" content="width=device-width, initial-scale=1.0">',
];

/** What follows the title: fixed text but for the body font, which `css` keeps to a plain value. */
function headAfterTitle(font: string): string[] {
  return [
    '<meta http-equiv="X-UA-Compatible" content="IE=edge">',
    "<!--[if mso]>",
    "<noscript><xml><o:OfficeDocumentSettings><o:PixelsPerInch>96</o:PixelsPerInch></o:OfficeDocumentSettings></xml></noscript>",
    `<style>table{border-collapse:collapse;}td{font-family:${font};}</style>`,
    "<![endif]-->",
  ];
}

/** The complete e-mail document the service sends. */
export function exportToHtml(content: EmailDesignContent, origin: string = serviceOrigin()): string {
  const body = bodySettingsOf(content);
  const font = css(body.fontFamily);
  const defaultCss = content.editedDefaultCss ?? exportDefaultCss(content);
  const customCss = content.customCss ?? "";
  const document = [
    "<!DOCTYPE html>",
    '<html lang="en">',
    "<head>",
    ...headOpening,
    `<title>${escapeEmailHtml(content.templateName ?? "")}</title>`,
    ...headAfterTitle(font),
    `<style type="text/css">\n${styleText(defaultCss)}\n</style>`,
    ...(customCss === ""
      ? []
      : [`<style type="text/css">\n/* Custom CSS */\n${styleText(customCss)}\n</style>`]),
    "</head>",
    `<body style="margin:0;padding:0;background-color:${css(body.backgroundColor)};font-family:${font};font-size:${css(body.defaultFontSize)}px;">`,
    content.editedBodyHtml != null ? cleanEditedBody(content.editedBodyHtml) : exportBodyContent(content),
    "</body>",
    "</html>",
  ].join("\n");
  return absolutizeStorageUrls(document, origin);
}

/**
 * The document as it is saved and sent: the export passed once more through the mail profile
 * of the sanitiser as a whole, so that nothing a design holds can reach a mail program as
 * markup the profile does not allow. The sanitiser keeps no meta elements or conditional
 * comments; those are fixed text and are put back as the export writes them.
 */
export function finishedMailDocument(content: EmailDesignContent, origin: string = serviceOrigin()): string {
  const clean = sanitizeHtml(exportToHtml(content, origin), "mail");
  const font = css(bodySettingsOf(content).fontFamily);
  const withOpening = clean.replace(/<head>/i, () => `<head>\n${headOpening.join("\n")}`);
  const withMeta = /<\/title>/i.test(withOpening)
    ? withOpening.replace(/<\/title>/i, () => `</title>\n${headAfterTitle(font).join("\n")}`)
    : withOpening;
  return `<!DOCTYPE html>\n${withMeta}`;
}
