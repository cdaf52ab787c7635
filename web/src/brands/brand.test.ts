// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { brandTable, defaultBrand, type Brand } from "./brandTable";
import { emailDomain, referenceDatabaseNameFor, resolveBrand, translationDefaultsFor } from "./brand";

const vellusk: Brand = {
  key: "vellusk",
  name: "Vellusk",
  themeColor: "#23486b",
  supportEmail: "support@vellusk.com",
  marketingUrl: "https://www.vellusk.com",
  tillUrl: "https://till.vellusk.com",
};

describe("brand table", () => {
  it("has Kestrane as the default brand, converted without its hosts", () => {
    expect(defaultBrand()).toEqual({
      key: "kestrane",
      name: "Kestrane",
      themeColor: "#23486b",
      supportEmail: "support@kestrane.com",
      marketingUrl: "https://www.kestrane.com",
      tillUrl: "https://till.kestrane.com",
    });
  });

  it.each(Object.entries(brandTable.brands))("%s has https addresses on its own till host", (key, entry) => {
    expect(key).toBe(key.toLowerCase());
    expect(entry.themeColor).toMatch(/^#[0-9a-f]{6}$/);
    expect(entry.marketingUrl).toMatch(/^https:\/\/[^/]+$/);
    expect(new URL(entry.tillUrl).hostname.split(".")[0]).toBe("till");
    expect(entry.tillUrl.endsWith("/")).toBe(false);
  });

  it("gives Vellusk one local development host", () => {
    expect(brandTable.brands.vellusk?.hosts).toEqual([expect.stringMatching(/\.localhost$/)]);
    expect(brandTable.brands.kestrane?.hosts).toEqual([]);
  });
});

describe("resolveBrand", () => {
  it.each([
    ["no brand on the page", undefined, "kestrane"],
    ["the page's brand", vellusk, "vellusk"],
  ])("takes %s", (_label, pageBrand, key) => {
    expect(resolveBrand(pageBrand).key).toBe(key);
  });
});

describe("emailDomain", () => {
  it.each([
    ["support@kestrane.com", "kestrane.com"],
    ["help-desk", ""],
    ["", ""],
    ["a@b@c.example", "b@c.example"],
  ])("%s gives %j", (email, domain) => {
    expect(emailDomain(email)).toBe(domain);
  });
});

describe("referenceDatabaseNameFor", () => {
  it.each([
    ["Kestrane", "kestrane-local"],
    ["Vellusk", "vellusk-local"],
    ["Acme Books & Co. 2", "acmebooksco2-local"],
    ["Ünïcode", "ncode-local"],
    ["—", "kestrane-local"],
    ["", "kestrane-local"],
  ])("%j gives %j", (name, database) => {
    expect(referenceDatabaseNameFor(name)).toBe(database);
  });
});

describe("translationDefaultsFor", () => {
  it("derives the site variables from the brand and the page origin", () => {
    expect(translationDefaultsFor(vellusk, "http://127.0.0.1:4173")).toEqual({
      siteName: "Vellusk",
      siteUrlMarketing: "https://www.vellusk.com",
      siteEmailName: "vellusk.com",
      siteAppUrl: "http://127.0.0.1:4173",
    });
  });

  it("leaves siteEmailName empty for a support address without @", () => {
    expect(translationDefaultsFor({ ...vellusk, supportEmail: "support" }, "").siteEmailName).toBe("");
  });
});

describe("values of the active brand", () => {
  afterEach(() => {
    delete window.__BRAND__;
    vi.resetModules();
  });

  it("are Kestrane's when the page sets no brand", async () => {
    vi.resetModules();
    const active = await import("./brand");
    expect(active.brand.key).toBe("kestrane");
    expect(active.siteName).toBe("Kestrane");
    expect(active.supportEmail).toBe("support@kestrane.com");
    expect(active.privacyPolicyUrl).toBe("https://www.kestrane.com/privacy-policy");
    expect(active.termsUrl).toBe("https://www.kestrane.com/terms");
    expect(active.apiDocumentationUrl).toBe("https://www.kestrane.com/api/");
    expect(active.toGuideUrl("goods-receipts")).toBe("https://www.kestrane.com/guide/goods-receipts/");
    expect(active.referenceDatabaseName).toBe("kestrane-local");
    expect(active.translationDefaults.siteAppUrl).toBe(window.location.origin);
  });

  it("follow the brand the host page assigned", async () => {
    window.__BRAND__ = { ...vellusk, supportEmail: "helpdesk" };
    vi.resetModules();
    const active = await import("./brand");
    expect(active.siteName).toBe("Vellusk");
    expect(active.toGuideUrl("goods-receipts")).toBe("https://www.vellusk.com/guide/goods-receipts/");
    expect(active.translationDefaults.siteEmailName).toBe("");
    expect(active.referenceDatabaseName).toBe("vellusk-local");
  });
});
