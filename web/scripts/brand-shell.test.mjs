import { mkdtempSync, readFileSync, rmSync, writeFileSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import {
  brandSlot,
  fillBrandSlot,
  loadBrandTable,
  localTillUrl,
  scriptJson,
  writeBrandPages,
} from "./brand-shell.mjs";

const page = `<head><meta charset="UTF-8" />\n<!--brand:start--><!--brand:end-->\n<script>pre()</script></head>`;
const kestrane = {
  key: "kestrane",
  name: "Kestrane",
  themeColor: "#23486b",
  supportEmail: "support@kestrane.com",
  marketingUrl: "https://www.kestrane.com",
  tillUrl: "https://till.kestrane.com",
};

function slotOf(html) {
  return html.slice(html.indexOf("<!--brand:start-->") + 18, html.indexOf("<!--brand:end-->"));
}

describe("brand slot", () => {
  it("holds theme colour, home-screen title, title and the brand record in order", () => {
    expect(brandSlot(kestrane)).toBe(
      '<meta name="theme-color" content="#23486b" />' +
        '<meta name="apple-mobile-web-app-title" content="Kestrane" />' +
        "<title>Kestrane</title>" +
        '<script>window.__BRAND__ = {"key":"kestrane","name":"Kestrane","themeColor":"#23486b",' +
        '"supportEmail":"support@kestrane.com","marketingUrl":"https://www.kestrane.com",' +
        '"tillUrl":"https://till.kestrane.com"};</script>',
    );
  });

  it("replaces an earlier slot content and keeps the rest of the page", () => {
    const once = fillBrandSlot(page, kestrane);
    const twice = fillBrandSlot(once, { ...kestrane, name: "Vellusk", key: "vellusk" });
    expect(slotOf(twice)).toBe(brandSlot({ ...kestrane, name: "Vellusk", key: "vellusk" }));
    expect(twice.replace(slotOf(twice), "")).toBe(page);
  });

  it("refuses a page without the slot markers", () => {
    expect(() => fillBrandSlot("<head></head>", kestrane)).toThrow(/no brand slot/);
  });

  it("cannot be broken out of by a hostile name", () => {
    const hostile = { ...kestrane, name: `</script><script>alert(1)</script><!--"'&` };
    const slot = brandSlot(hostile);
    expect(slot.match(/<\/script>/g)).toHaveLength(1);
    expect(slot).not.toContain("<!--");
    expect(slot).toContain(
      "<title>&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;&lt;!--&quot;&#39;&amp;</title>",
    );
    const json = slot.slice(slot.indexOf("= ") + 2, slot.lastIndexOf(";</script>"));
    expect(JSON.parse(json).name).toBe(hostile.name);
  });

  it.each([
    ["<", "\\u003c"],
    [">", "\\u003e"],
    ["&", "\\u0026"],
    ["\u2028", "\\u2028"],
    ["\u2029", "\\u2029"],
  ])("escapes %j in script JSON", (raw, escaped) => {
    expect(scriptJson({ a: raw })).toBe(`{"a":"${escaped}"}`);
  });
});

describe("writeBrandPages", () => {
  let work;
  afterEach(() => rmSync(work, { recursive: true, force: true }));

  it("fills the default brand into dist and writes one page per brand outside dist", () => {
    work = mkdtempSync(join(tmpdir(), "brand-shell-"));
    const distDir = join(work, "dist");
    const brandsDir = join(work, "dist-brands");
    mkdirSync(distDir);
    writeFileSync(join(distDir, "index.html"), page);
    const table = loadBrandTable();
    writeBrandPages({ distDir, brandsDir, table });

    expect(slotOf(readFileSync(join(distDir, "index.html"), "utf8"))).toContain('"key":"kestrane"');
    for (const key of Object.keys(table.brands)) {
      const html = readFileSync(join(brandsDir, key, "index.html"), "utf8");
      expect(slotOf(html)).toContain(`<title>${table.brands[key].name}</title>`);
      expect(slotOf(html)).toContain(`{"key":"${key}",`);
    }
  });
});

describe("a local run's till", () => {
  let work;
  afterEach(() => work && rmSync(work, { recursive: true, force: true }));

  it.each([
    ["http://127.0.0.1:4173", "http://127.0.0.1:4173"],
    ["http://localhost:4250/", "http://localhost:4250"],
    ["http://[::1]:4173", "http://[::1]:4173"],
    ["https://app.kestrane.com", null],
    ["http://127.0.0.1.evil.test:4173", null],
    ["http://127.0.0.1:4173/pos", null],
    ["javascript:alert(1)", null],
    ["", null],
    [undefined, null],
  ])("the client at %j gives the till address %j", (origin, till) => {
    expect(localTillUrl(origin)).toBe(till);
  });

  it("points the embedded page's brand at the local client and leaves the deployments' pages", () => {
    work = mkdtempSync(join(tmpdir(), "brand-shell-"));
    const distDir = join(work, "dist");
    const brandsDir = join(work, "dist-brands");
    mkdirSync(distDir);
    writeFileSync(join(distDir, "index.html"), page);
    writeBrandPages({ distDir, brandsDir, table: loadBrandTable(), localTill: "http://127.0.0.1:4173" });

    expect(slotOf(readFileSync(join(distDir, "index.html"), "utf8"))).toContain(
      '"tillUrl":"http://127.0.0.1:4173"',
    );
    expect(slotOf(readFileSync(join(brandsDir, "kestrane", "index.html"), "utf8"))).toContain(
      '"tillUrl":"https://till.kestrane.com"',
    );
  });
});
