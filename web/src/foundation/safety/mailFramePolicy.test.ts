// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { mailAsksForRemoteContent, mailFramePolicy, withMailFramePolicy } from "./mailFramePolicy";
import { sanitizeHtml } from "./sanitizeHtml";

/** The sources a policy directive allows, or those of default-src when it names none. */
function sources(policy: string, directive: string): string[] {
  const entries = new Map(
    policy.split(";").map((part) => {
      const [name = "", ...values] = part.trim().split(/\s+/);
      return [name, values] as const;
    }),
  );
  return entries.get(directive) ?? entries.get("default-src") ?? [];
}

describe("mailFramePolicy", () => {
  const origin = "http://127.0.0.1:8787";

  it.each([
    // directive, without the reader's consent, with it
    ["img-src", ["data:", origin], ["data:", origin, "https:"]],
    ["style-src", ["'unsafe-inline'"], ["'unsafe-inline'", "https:"]],
    ["font-src", ["data:"], ["data:", "https:"]],
    ["script-src", ["'none'"], ["'none'"]],
    ["frame-src", ["'none'"], ["'none'"]],
    ["connect-src", ["'none'"], ["'none'"]],
    ["form-action", ["'none'"], ["'none'"]],
    ["base-uri", ["'none'"], ["'none'"]],
  ])("%s allows %j, and %j once the reader asks for remote content", (directive, blocked, allowed) => {
    expect(sources(mailFramePolicy(false, origin), directive)).toEqual(blocked);
    expect(sources(mailFramePolicy(true, origin), directive)).toEqual(allowed);
  });

  it("never allows plain http or loopback beyond the service itself", () => {
    for (const remote of [false, true]) {
      expect(mailFramePolicy(remote, origin)).not.toMatch(/\bhttp:(?!\/\/127\.0\.0\.1:8787)|\*/);
    }
  });

  it("goes into the head ahead of the mail's own markup", () => {
    const mail = sanitizeHtml(
      '<html title="<head>"><head><style>@import url(http://127.0.0.1:9/x.css);</style></head><body>x</body></html>',
      "mail",
    );
    const document = new DOMParser().parseFromString(
      withMailFramePolicy(mail, mailFramePolicy(false, origin)),
      "text/html",
    );
    const first = document.head.firstElementChild;
    expect(first?.tagName).toBe("META");
    expect(first?.getAttribute("http-equiv")).toBe("Content-Security-Policy");
    expect(first?.getAttribute("content")).toBe(mailFramePolicy(false, origin));
    expect(document.querySelectorAll("meta")).toHaveLength(1);
  });

  it.each([
    ['<img src="https://tracker.example/p.gif">', true],
    ["<img src='//tracker.example/p.gif'>", true],
    ['<td background="http://tracker.example/b.png">', true],
    ['<p style="background:url(https://tracker.example/b.png)">', true],
    ["<style>@import 'https://fonts.example/x.css';</style>", true],
    ['<img src="data:image/png;base64,iVBORw0KGgo="><a href="https://example.com">x</a>', false],
    [null, false],
  ])("%j asks for remote content: %s", (html, expected) => {
    expect(mailAsksForRemoteContent(html)).toBe(expected);
  });
});
