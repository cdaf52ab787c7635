// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import * as externalUrl from "../desktop/externalUrl";
import { containedStyle, containedStyleSheet, contentZIndexAtMost } from "./containedStyle";
import { handleContentClick, openLinkOutside } from "./linkClicks";
import { isInAppPath, mailtoHref, safeHref } from "./links";
import { openSafeLink } from "./openSafeLink";
import { sanitizeHtml } from "./sanitizeHtml";
import { sanitizeProfiles, type SanitizeProfileName } from "./sanitizeProfiles";
import { serviceOrigin, toServiceUrl } from "./serviceUrl";
import { hostileAddresses, hostileCss, hostileHtml, hostileStyleSheets } from "./testing/hostileCorpus";

const profiles = Object.keys(sanitizeProfiles) as SanitizeProfileName[];
const linkSchemes = new Set(["http:", "https:", "mailto:", "tel:"]);
const activeElements = new Set([
  "SCRIPT",
  "IFRAME",
  "FRAME",
  "OBJECT",
  "EMBED",
  "FORM",
  "INPUT",
  "BUTTON",
  "TEXTAREA",
  "SELECT",
  "META",
  "BASE",
  "LINK",
  "NOSCRIPT",
  "AUDIO",
  "VIDEO",
]);
const linkAttributes = new Set(["href", "xlink:href"]);
const loadingAttributes = new Set(["src", "background", "poster", "srcset", "data", "action", "formaction"]);

/** Whether an address a picture loads from is one the app allows: https, inline, or the service's own. */
function loadsFromAllowedPlace(address: string): boolean {
  const text = address.trim();
  if (/^data:image\//i.test(text)) return true;
  if (text.startsWith("/") && !text.startsWith("//") && !text.startsWith("/\\")) return true;
  try {
    const parsed = new URL(text);
    return parsed.protocol === "https:" || parsed.origin === new URL(serviceOrigin()).origin;
  } catch {
    return false;
  }
}

/** What a style text still does that content must not: load, cover the window, rise above the app. */
function styleFindings(style: string): string[] {
  const problems: string[] = [];
  const text = style.toLowerCase();
  if (/url\s*\(|image-set|image\s*\(|cross-fade|src\s*\(|expression|@import|binding|behavior|\\/.test(text))
    problems.push(`loads or runs: ${style}`);
  if (/position\s*:\s*fixed/.test(text)) problems.push(`covers the window: ${style}`);
  if (text.includes("<")) problems.push(`leaves its style element: ${style}`);
  for (const match of text.matchAll(/z-index\s*:\s*(-?\d+)/g))
    if (Math.abs(Number(match[1])) > contentZIndexAtMost) problems.push(`rises above the app: ${style}`);
  return problems;
}

/** Everything in sanitised HTML that could run, load from elsewhere or become a page global. */
function findings(html: string, profile: SanitizeProfileName): string[] {
  const rules = sanitizeProfiles[profile];
  const problems: string[] = [];
  const document = new DOMParser().parseFromString(html, "text/html");
  for (const element of document.querySelectorAll("*")) {
    if (activeElements.has(element.tagName.toUpperCase())) problems.push(`<${element.tagName}>`);
    if (element.tagName === "STYLE" && rules.containedStyles) problems.push("<style> among the app's pages");
    for (const attribute of element.attributes) {
      const name = attribute.name.toLowerCase();
      const value = attribute.value;
      if (name.startsWith("on") || name === "srcdoc") problems.push(`${name} on <${element.tagName}>`);
      if (linkAttributes.has(name)) {
        const link = safeHref(value, { allowRelative: true });
        if (link === null && !/^\[[A-Za-z][A-Za-z0-9_.]*\]$/.test(value.trim()))
          problems.push(`${name}=${value} on <${element.tagName}>`);
      }
      if (loadingAttributes.has(name) && !loadsFromAllowedPlace(value)) problems.push(`${name}=${value}`);
      if (name === "style" && rules.containedStyles) problems.push(...styleFindings(value));
      if ((name === "id" || name === "name") && rules.containedStyles) problems.push(`${name}=${value}`);
    }
  }
  return problems;
}

describe("the hostile corpus through every sanitising profile", () => {
  it.each(profiles.flatMap((profile) => hostileHtml.map((html) => [profile, html] as const)))(
    "%s: %s",
    (profile, html) => {
      expect(findings(sanitizeHtml(html, profile), profile)).toEqual([]);
    },
  );
});

describe("the hostile corpus through every style sink", () => {
  it.each(hostileCss)("%j", (style) => {
    expect(styleFindings(containedStyle(style))).toEqual([]);
    expect(styleFindings(containedStyleSheet(`p { ${style} }`))).toEqual([]);
  });

  it.each(hostileStyleSheets)("a style sheet: %j", (sheet) => {
    expect(styleFindings(containedStyleSheet(sheet))).toEqual([]);
  });
});

describe("the hostile corpus through every link sink", () => {
  afterEach(() => {
    vi.restoreAllMocks();
  });

  it.each(hostileAddresses)("%j", async (address) => {
    for (const options of [{}, { allowRelative: true }]) {
      const link = safeHref(address, options);
      if (link !== null) expect(linkSchemes.has(new URL(link).protocol)).toBe(true);
    }
    expect(isInAppPath(address)).toBe(false);

    const service = toServiceUrl(address);
    if (service !== null) expect(loadsFromAllowedPlace(service)).toBe(true);

    // One recipient and no mail fields, whatever the stored address holds.
    const mail = mailtoHref(address);
    expect(mail.startsWith("mailto:")).toBe(true);
    expect(mail.slice("mailto:".length)).not.toMatch(/[?&#,;\s]/);

    const opened = vi.spyOn(externalUrl, "openExternalUrl").mockResolvedValue(true);
    await openSafeLink(address);
    const anchor = document.createElement("a");
    anchor.setAttribute("href", address);
    const click = new MouseEvent("click", { bubbles: true, cancelable: true });
    Object.defineProperty(click, "target", { value: anchor });
    handleContentClick(click, openLinkOutside);
    // A click inside shown HTML never moves the page itself.
    expect(click.defaultPrevented).toBe(true);
    await Promise.resolve();
    for (const [url] of opened.mock.calls) expect(linkSchemes.has(new URL(url).protocol)).toBe(true);
  });
});
