// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { serviceOrigin } from "./serviceUrl";
import { sanitizeHtml } from "./sanitizeHtml";
import type { SanitizeProfileName } from "./sanitizeProfiles";

describe("sanitizeHtml keeps what each profile is for", () => {
  const link = '<a href="https://example.com">x</a>';
  const cases: [SanitizeProfileName, string, string | RegExp, boolean][] = [
    [
      "richText",
      '<a href="https://ok.example" target="_blank" rel="noopener noreferrer">x</a>',
      'target="_blank"',
      true,
    ],
    ["richText", '<p style="text-align: center">x</p>', "text-align: center", true],
    ["richText", '<a href="/settings">x</a>', 'href="/settings"', true],
    ["richText", '<form><input value="x"></form><p>ok</p>', "<input", false],
    ["inline", link, 'href="https://example.com"', true],
    ["inline", '<a href="mailto:a@example.com">x</a>', "mailto:", true],
    [
      "inline",
      '<img src="https://cdn.example.com/a.png" alt="a">',
      'src="https://cdn.example.com/a.png"',
      true,
    ],
    ["inline", '<img src="/storage/a.png">', 'src="/storage/a.png"', true],
    ["inline", '<img src="data:image/png;base64,iVBORw0KGgo=">', 'src="data:image/png', true],
    ["inline", '<img src="http://tracker.example/a.png">', "tracker", false],
    ["inline", '<img src="//tracker.example/a.png">', "tracker", false],
    ["inline", '<table><tr><td colspan="2">x</td></tr></table><ul><li>y</li></ul>', 'colspan="2"', true],
    ["inline", '<p style="position:fixed">x</p>', "style", false],
    ["inline", '<p class="fixed-top">x</p>', "class", false],
    ["inline", "<style>body{display:none}</style><p>x</p>", "display:none", false],
    ["layout", '<p style="color: red">x</p>', "color: red", true],
    [
      "layout",
      '<table cellpadding="4" border="1" bgcolor="#eee"><tr><td valign="top">x</td></tr></table>',
      'cellpadding="4"',
      true,
    ],
    ["layout", "<style>body{display:none}</style><p>x</p>", "display:none", false],
    [
      "mail",
      '<html><head><style>p{color:red}</style></head><body><p class="a">x</p></body></html>',
      "<style>p{color:red}</style>",
      true,
    ],
    ["mail", "<p>x</p>", /^<html><head><\/head><body><p>x<\/p><\/body><\/html>$/, true],
    ["mailFragment", '<a href="[unsubscribeUrl]">u</a>', 'href="[unsubscribeUrl]"', true],
    ["mailFragment", '<a href="[x](javascript:alert(1))">u</a>', "href", false],
    ["inline", '<a href="[unsubscribeUrl]">u</a>', "href", false],
    ["mailFragment", "<style>p{}</style><p>x</p>", "<style", false],
    ["mailFragment", "<p>x</p>", /^<p>x<\/p>$/, true],
    [
      "mailText",
      '<table cellpadding="4" border="1"><tr><td valign="top">x</td></tr></table>',
      /cellpadding|border|valign/,
      false,
    ],
    ["mailText", '<style>p{}</style><title>t</title><p lang="en">x</p>', /style|title|lang/, false],
    [
      "mailText",
      '<p style="text-align: center"><a href="[unsubscribeUrl]">u</a></p>',
      'href="[unsubscribeUrl]"',
      true,
    ],
  ];
  it.each(cases)("%s: %s", (profile, html, expected, kept) => {
    const clean = sanitizeHtml(html, profile);
    if (kept) expect(clean).toMatch(expected);
    else expect(clean).not.toMatch(expected);
  });

  // HTML shown among the app's pages keeps its styles in its own box and adds no page globals.
  const pageProfiles: SanitizeProfileName[] = ["richText", "layout", "mailText", "mailFragment"];
  const contained: [string, string | RegExp, boolean][] = [
    ['<p style="color: red; background: url(http://127.0.0.1:9/t.png)">x</p>', /url|127\.0\.0\.1/, false],
    ['<p style="color: red; background: url(http://127.0.0.1:9/t.png)">x</p>', "color: red", true],
    ['<div style="position: fixed; inset: 0; z-index: 2147483647">x</div>', /fixed|2147483647/, false],
    ['<div style="position: relative; z-index: 2">x</div>', "position: relative; z-index: 2", true],
    [
      '<img id="__KESTRANE_SHELL__" name="__KESTRANE_SHELL__" src="data:image/png;base64,iVBORw0KGgo=">',
      /id=|name=/,
      false,
    ],
  ];
  it.each(pageProfiles.flatMap((profile) => contained.map((entry) => [profile, ...entry] as const)))(
    "%s: %s",
    (profile, html, expected, kept) => {
      const clean = sanitizeHtml(html, profile);
      if (kept) expect(clean).toMatch(expected);
      else expect(clean).not.toMatch(expected);
    },
  );

  it("keeps a whole mail's own layout and anchors, since it is shown in a frame of its own", () => {
    const clean = sanitizeHtml('<p id="top" style="position: fixed">x</p>', "mail");
    expect(clean).toContain('id="top"');
    expect(clean).toContain("position: fixed");
  });

  describe("mail pictures on the service's own origin", () => {
    const origin = serviceOrigin();
    const port = new URL(origin).port;
    const otherPort = `${new URL(origin).protocol}//${new URL(origin).hostname}:${port === "9" ? "10" : "9"}`;
    const pictures: [string, string, boolean][] = [
      ["a stored picture on the service", `${origin}/storage/email/a.png`, true],
      ["an https picture anywhere", "https://cdn.example.com/a.png", true],
      ["a plain http picture elsewhere", "http://tracker.example/a.png", false],
      ["the service host on another port", `${otherPort}/storage/a.png`, false],
      [
        "the service origin as user name of another host",
        `${origin.replace(/^https?:\/\//, "http://")}@tracker.example/a.png`,
        false,
      ],
      ["the service origin as a prefix of another host", `${origin}.tracker.example/a.png`, false],
      ["a script address", "javascript:alert(1)", false],
    ];
    it.each(pictures)("%s", (_name, src, kept) => {
      const mail = sanitizeHtml(`<p><img src="${src}" alt="x"></p>`, "mail");
      if (kept) expect(mail).toContain(`src="${src}"`);
      else expect(mail).not.toContain("src=");
    });

    it("is served over plain http here, as a local service stores pictures", () => {
      expect(origin).toMatch(/^http:\/\//);
    });

    it("keeps the page profiles to https pictures", () => {
      expect(sanitizeHtml(`<img src="${origin}/storage/a.png">`, "layout")).not.toContain("src=");
    });
  });

  it("reads null as empty", () => {
    expect(sanitizeHtml(null, "inline")).toBe("");
  });
});
