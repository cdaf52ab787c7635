import { describe, expect, it } from "vitest";
import { kindDescription, kindHelp, kindLabel } from "./registerKinds";
import {
  chooseKind,
  shownSections,
  toFormValues,
  toSettingsBody,
  type SettingsFormValues,
} from "./registerSettingsForm";
import { cashierInitials, registerStatus } from "./registerStatus";

const kinds = [
  {
    value: "grocery",
    defaults: { showProductImages: true, embeddedBarcodes: true },
    sections: ["selling", "payment", "receipt", "weighed"],
  },
  {
    value: "clothing",
    defaults: { emailReceipts: true, maxLineDiscountPercent: 20 },
    sections: ["selling", "payment", "approval", "receipt"],
  },
  { value: "other", defaults: {}, sections: [] },
];

const form = (values: Partial<SettingsFormValues> = {}): SettingsFormValues => ({
  ...toFormValues(
    {
      showProductImages: false,
      embeddedBarcodes: false,
      emailReceipts: false,
      scaleEnabled: false,
      allowPriceOverride: false,
      maxLineDiscountPercent: 0,
      quickTenders: [],
    },
    null,
  ),
  ...values,
});

describe("register kinds", () => {
  it.each([
    [{}, "Sets nothing for you."],
    [{ showProductImages: true }, "Starts with: Show product pictures on the POS."],
    [
      { emailReceipts: true, maxLineDiscountPercent: 20 },
      "Starts with: Offer to e-mail the receipt · Largest line discount (%) 20.",
    ],
    [{ someNewSetting: true }, "Starts with: someNewSetting."],
  ])("describes the defaults %o as %s", (defaults, text) => {
    expect(kindDescription(defaults)).toBe(text);
  });

  it("names an unknown kind by its key, without a hint", () => {
    expect(kindLabel("spaceship")).toBe("spaceship");
    expect(kindHelp(undefined, "spaceship")).toBeNull();
    expect(kindHelp(kinds[0], "grocery")).toBe(
      "Produce by weight from the shop scale's labels, and pictures for goods without a barcode. Starts with: Show product pictures on the POS · Read weight and price labels.",
    );
  });
});

describe("register status", () => {
  const now = new Date(2026, 11, 15, 9, 30);
  it.each([
    [null, "closed"],
    [{ openedOn: new Date(2026, 11, 14, 23, 50).toISOString() }, "toClose"],
    [{ openedOn: new Date(2026, 11, 15, 0, 0).toISOString() }, "selling"],
    [{ openedOn: new Date(2026, 11, 15, 8, 0).toISOString() }, "selling"],
    [{ openedOn: null }, "selling"],
  ])("a register with the shift %o is %s", (shift, status) => {
    expect(registerStatus(shift, now)).toBe(status);
  });

  it.each([
    ["Mia Cashier", "MC"],
    ["max", "M"],
    ["Anna Lena Berg", "AL"],
    ["  élodie  durand ", "ÉD"],
  ])("%s has the initials %s", (name, initials) => {
    expect(cashierInitials(name)).toBe(initials);
  });
});

describe("settings conversions", () => {
  it("holds the listed keys as text on load", () => {
    expect(
      toFormValues(
        {
          quickTenders: [10, 20, 50],
          defaultOpeningFloat: 150,
          maxCashDifference: null,
          maxCashMovement: "7.5",
          maxLineDiscountPercent: 0,
          weightBarcodePrefixes: ["21", "22"],
          priceBarcodePrefixes: "23",
          autoPrint: true,
        },
        "cafe",
      ),
    ).toMatchObject({
      kind: "cafe",
      quickTenders: "10, 20, 50",
      defaultOpeningFloat: "150.00",
      maxCashDifference: "",
      maxCashMovement: "7.50",
      maxLineDiscountPercent: "",
      weightBarcodePrefixes: "21, 22",
      priceBarcodePrefixes: "23",
      autoPrint: true,
    });
  });

  it.each([
    ["quickTenders", "10; 20 ,50", [10, 20, 50]],
    ["quickTenders", "", []],
    ["maxLineDiscountPercent", "", 0],
    ["maxLineDiscountPercent", "12.5", 12.5],
    ["defaultOpeningFloat", "", null],
    ["defaultOpeningFloat", " 80 ", 80],
    ["weightBarcodePrefixes", "21;22 , 24", ["21", "22", "24"]],
    ["scaleRequest", "  SI ", "SI"],
    ["scaleRequest", "   ", null],
    ["kind", "", null],
  ])("saves %s typed as %o as %o", (key, typed, saved) => {
    const { body, problems } = toSettingsBody(form({ [key]: typed }));
    expect(problems).toEqual([]);
    expect(body[key]).toEqual(saved);
  });

  it("names every field that holds no number instead of saving it as empty", () => {
    const { problems } = toSettingsBody(form({ quickTenders: "10, twenty", maxCashMovement: "lots" }));
    expect(problems).toEqual([
      "Quick cash buttons: type a number.",
      "Largest cash in / out without a manager: type a number.",
    ]);
  });
});

describe("choosing a kind", () => {
  it("switches the kind's settings on and fills empty numbers, listing what it changed", () => {
    const chosen = chooseKind(form({ emailReceipts: false }), "clothing", kinds);
    expect(chosen.changed).toEqual(["emailReceipts", "maxLineDiscountPercent"]);
    expect(chosen.form).toMatchObject({
      kind: "clothing",
      emailReceipts: true,
      maxLineDiscountPercent: "20",
    });
  });

  it.each([
    ["a switch already on", { showProductImages: true }, ["embeddedBarcodes"]],
    ["a number already set", { maxLineDiscountPercent: "5" }, ["emailReceipts"]],
  ])("leaves %s as it is", (_case, values, changed) => {
    const kind = "maxLineDiscountPercent" in values ? "clothing" : "grocery";
    const chosen = chooseKind(form(values), kind, kinds);
    expect(chosen.changed).toEqual(changed);
    for (const [key, value] of Object.entries(values)) expect(chosen.form[key]).toBe(value);
  });

  it("never switches a setting off: grocery after clothing keeps the e-mailed receipt", () => {
    const clothing = chooseKind(form(), "clothing", kinds).form;
    const grocery = chooseKind(clothing, "grocery", kinds).form;
    expect(grocery).toMatchObject({ emailReceipts: true, showProductImages: true, embeddedBarcodes: true });
  });

  it("ignores a default whose setting the form lacks", () => {
    const chosen = chooseKind(form(), "grocery", [
      { value: "grocery", defaults: { unknownKey: true }, sections: [] },
    ]);
    expect(chosen.changed).toEqual([]);
    expect("unknownKey" in chosen.form).toBe(false);
  });
});

describe("shown sections", () => {
  it.each([
    ["no kind", form(), false, ["selling", "payment", "approval", "receipt", "weighed"]],
    [
      "an unknown kind",
      form({ kind: "spaceship" }),
      false,
      ["selling", "payment", "approval", "receipt", "weighed"],
    ],
    ["grocery", form({ kind: "grocery" }), false, ["selling", "payment", "receipt", "weighed"]],
    [
      "grocery with everything shown",
      form({ kind: "grocery" }),
      true,
      ["selling", "payment", "approval", "receipt", "weighed"],
    ],
    [
      "grocery with a price change allowed",
      form({ kind: "grocery", allowPriceOverride: true }),
      false,
      ["selling", "payment", "approval", "receipt", "weighed"],
    ],
    [
      "clothing with a scale",
      form({ kind: "clothing", scaleEnabled: true }),
      false,
      ["selling", "payment", "approval", "receipt", "weighed"],
    ],
    ["clothing", form({ kind: "clothing" }), false, ["selling", "payment", "approval", "receipt"]],
  ])("%s shows %j", (_case, values, showAll, shown) => {
    expect(shownSections(values, kinds, showAll).shown).toEqual(shown);
  });
});
