// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import {
  addressLines,
  feedText,
  fileSizeKb,
  sameAddressLines,
  sortFeed,
  visibleFeed,
  type FeedItem,
} from "./accountOverview";

const address = (fields: Partial<Parameters<typeof addressLines>[0] & object>) => ({
  street: null,
  postalCode: null,
  city: null,
  state: null,
  countryCode: null,
  ...fields,
});

describe("account overview rules", () => {
  it.each([
    [
      address({ street: "1 Main St", postalCode: "78701", city: "Austin", state: "TX", countryCode: "US" }),
      ["1 Main St", "78701 Austin", "TX, US"],
    ],
    [address({ city: "Berlin", countryCode: "DE" }), ["Berlin", "DE"]],
    [address({ lines: ["Acme", "Dock 4"], countryCode: "NL" }), ["Acme", "Dock 4", "NL"]],
    [null, []],
  ])("shows %j as %j", (given, lines) => {
    expect(addressLines(given)).toEqual(lines);
  });

  it("counts addresses with equal lines as the same", () => {
    const one = addressLines(address({ city: "Berlin", countryCode: "DE" }));
    expect(sameAddressLines(one, [...one])).toBe(true);
    expect(sameAddressLines(one, ["Berlin"])).toBe(false);
  });

  it.each([
    [1536, "2 KB"],
    [1024, "1 KB"],
    [100, "0 KB"],
    [null, null],
  ])("writes %j bytes as %j", (bytes, text) => {
    expect(fileSizeKb(bytes)).toBe(text);
  });

  it("strips tags from notes and squeezes the blanks", () => {
    expect(feedText("<p>Discussed the <b>next</b>\n\n order.</p>")).toBe("Discussed the next order.");
  });

  it("sorts the feed newest first and shows ten, or forty once expanded", () => {
    const items: FeedItem[] = Array.from({ length: 45 }, (_, index) => ({
      key: String(index),
      icon: "fa-phone",
      title: `Item ${index}`,
      detail: "",
      date: `2026-01-${String((index % 28) + 1).padStart(2, "0")} 10:${String(index).padStart(2, "0")}`,
    }));
    const sorted = sortFeed(items);
    expect((sorted[0]?.date ?? "") >= (sorted[1]?.date ?? "")).toBe(true);
    expect(visibleFeed(sorted, false)).toHaveLength(10);
    expect(visibleFeed(sorted, true)).toHaveLength(40);
  });
});
