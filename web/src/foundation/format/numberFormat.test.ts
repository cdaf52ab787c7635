import fc from "fast-check";
import { afterEach, describe, expect, it, vi } from "vitest";
import {
  formatMoney,
  formatNumber,
  getCurrencySymbol,
  getCurrencySymbolFor,
  resolveLocale,
} from "./numberFormat";
import { roundHalfAwayFromZero } from "./money";
import type { UserSettings } from "../preferences/userSettingsSchema";

const settings = vi.hoisted(() => ({ current: null as UserSettings | null }));
vi.mock("../preferences/userSettings", () => ({ getUserSettings: () => settings.current }));
const setUserSettings = (next: UserSettings | null) => {
  settings.current = next;
};

afterEach(() => setUserSettings(null));

const european: UserSettings = { separatorDecimal: ",", separatorThousand: "." };

describe("formatNumber", () => {
  it.each<[unknown, number | undefined, UserSettings | null, string]>([
    [1234567.891, undefined, null, "1,234,567.89"],
    [1234567.891, undefined, european, "1.234.567,89"],
    [1234.5, 0, null, "1,235"],
    [1234.5, 2, { separatorThousand: "" }, "1234.50"],
    ["12.5 kg", 2, null, "12.50"],
    ["  -3", 1, null, "-3.0"],
    [1.005, 2, null, "1.00"],
    [2.675, 2, null, "2.67"],
    [-0.001, 2, null, "0.00"],
    [-1234.5, 2, european, "-1.234,50"],
    [999, 2, { separatorThousand: " ", separatorDecimal: "." }, "999.00"],
    [1000000, 0, { separatorThousand: "'" }, "1'000'000"],
    [null, 2, null, ""],
    [undefined, 2, null, ""],
    ["", 2, null, ""],
    ["abc", 2, null, ""],
    [Number.POSITIVE_INFINITY, 2, null, ""],
    ["Infinity", 2, null, ""],
  ])("formats %j (%s decimals, %j) as %j", (value, decimals, settings, expected) => {
    setUserSettings(settings);
    expect(formatNumber(value, decimals)).toBe(expected);
  });
});

describe("formatMoney", () => {
  it.each<[unknown, UserSettings | null, string]>([
    [1234.5, { currencySymbol: "€" }, "€ 1,234.50"],
    [1234.5, { currencySymbol: "€", currencySpacing: "", currencyPlacement: "symbol_after" }, "1,234.50€"],
    [-12, { currencySymbol: "€" }, "€ -12.00"],
    [-12, { currencySymbol: "kr", currencyPlacement: "symbol_after" }, "-12.00 kr"],
    [1234.5, { currencySymbol: "$", currencySpacing: "" }, "$1,234.50"],
    [1234.5, null, "1,234.50"],
    [2.675, null, "2.68"],
    [1.005, null, "1.01"],
    [-1.005, null, "-1.01"],
    [-0.004, { currencySymbol: "€" }, "€ 0.00"],
    [-0.005, null, "-0.01"],
    ["", { currencySymbol: "€" }, ""],
    ["x", { currencySymbol: "€" }, ""],
  ])("formats %j with %j as %j", (value, settings, expected) => {
    setUserSettings(settings);
    expect(formatMoney(value)).toBe(expected);
  });

  it("shows the cent that the money rounding computes, never minus zero", () => {
    fc.assert(
      fc.property(fc.double({ min: -1e7, max: 1e7, noNaN: true }), (amount) => {
        const shown = formatMoney(amount);
        expect(shown).not.toMatch(/^-0\.00$/);
        expect(Number(shown.replaceAll(",", "")) === roundHalfAwayFromZero(amount, 2)).toBe(true);
      }),
    );
  });
});

describe("roundHalfAwayFromZero", () => {
  it.each([
    [2.5, 0, 3],
    [-2.5, 0, -3],
    [1.0005, 3, 1.001],
    [2.675, 2, 2.68],
  ])("rounds %d to %d decimals as %d", (value, decimals, expected) => {
    expect(roundHalfAwayFromZero(value, decimals)).toBe(expected);
  });
});

describe("currency symbols and locale", () => {
  it("takes the user's symbol, else the fallback", () => {
    expect(getCurrencySymbol("¤")).toBe("¤");
    setUserSettings({ currencySymbol: "£" });
    expect(getCurrencySymbol("¤")).toBe("£");
    expect(getCurrencySymbolFor(null, "¤")).toBe("£");
  });

  it.each([
    ["EUR", "€"],
    ["USD", "$"],
    ["not-a-code", "not-a-code"],
  ])("finds the platform's symbol for %s", (code, expected) => {
    expect(getCurrencySymbolFor(code)).toBe(expected);
  });

  it.each([
    ["pt_BR", "pt-BR"],
    ["de", "de"],
    [undefined, "en"],
  ])("resolves the locale %j as %s", (locale, expected) => {
    expect(resolveLocale(locale)).toBe(expected);
  });
});
