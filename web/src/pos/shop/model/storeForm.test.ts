import { describe, expect, it } from "vitest";
import { emptyStore, parseStoreTab, storeAddressFor, storeBody, storeFormValues } from "./storeForm";

describe("storeBody", () => {
  it.each([
    ["", "", null, null],
    ["3", "2026-12-31", 3, "2026-12-31"],
    [" 0 ", "", 0, null],
  ])("sends delivery days %j and deal end %j as %j and %j", (days, end, sentDays, sentEnd) => {
    const body = storeBody({ ...emptyStore(), deliveryDays: days, dealEndDate: end }, false);
    expect(body.deliveryDays).toBe(sentDays);
    expect(body.dealEndDate).toBe(sentEnd);
  });

  it("sends the carousel only for a store that exists", () => {
    expect(storeBody(emptyStore(), false)).not.toHaveProperty("carousel");
    expect(storeBody({ ...emptyStore(), carousel: { text1: "Hi" } }, true).carousel).toEqual({ text1: "Hi" });
  });
});

describe("storeFormValues", () => {
  it("reads texts as text, anything else as empty, and switches as booleans", () => {
    const values = storeFormValues({
      siteName: "Shop",
      siteTitle: null,
      slug: 12,
      deliveryDays: 4,
      finalOrderDocument: ["invoice", 7],
      storeSettings: { isCarousel: true, restrictGuestUsers: "yes", sortProductBy: "name_asc" },
      design: { theme: "classic", primaryThemeColor: null },
    });
    expect(values).toMatchObject({ siteName: "Shop", siteTitle: "", slug: "", deliveryDays: "4" });
    expect(values.finalOrderDocument).toEqual(["invoice", "7"]);
    expect(values.storeSettings).toMatchObject({
      isCarousel: true,
      restrictGuestUsers: false,
      sortProductBy: "name_asc",
    });
    expect(values.design).toMatchObject({ theme: "classic", primaryThemeColor: "", fontFamily: "" });
    expect(values.carousel).toEqual({});
  });
});

describe("store tabs and address", () => {
  it.each([
    ["design", "design"],
    ["menu", "menu"],
    ["orders", undefined],
    [undefined, undefined],
  ])("reads the tab %j as %j", (given, expected) => {
    expect(parseStoreTab(given)).toBe(expected);
  });

  it.each([
    [" My-Shop ", ".shop.example", "https://my-shop.shop.example"],
    ["  ", ".shop.example", null],
    ["shop", null, null],
  ])("builds the address of %j under %j", (slug, suffix, expected) => {
    expect(storeAddressFor(slug, suffix)).toBe(expected);
  });
});
