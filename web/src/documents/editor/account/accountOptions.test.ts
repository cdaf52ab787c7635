import { afterEach, describe, expect, it, vi } from "vitest";
import {
  accountDefaultChanges,
  accountDocumentSettingsSchema,
  canOfferCreate,
  formatOutstanding,
  toAccountOption,
} from "./accountOptions";
import { quickAccountBody, type QuickAccountFields } from "./quickAccount";
import { emptyAddress } from "../../model/documentForm";
import type { UserSettings } from "../../../foundation/preferences/userSettingsSchema";

const userSettings = vi.hoisted(() => ({ current: null as UserSettings | null }));
vi.mock("../../../foundation/preferences/userSettings", () => ({
  getUserSettings: () => userSettings.current,
}));
afterEach(() => {
  userSettings.current = null;
});

const settings = (fields: Record<string, unknown>) =>
  accountDocumentSettingsSchema.parse({
    ...fields,
    account: { id: 4, accountNumber: "C-1", ...(fields.account as object | undefined) },
  });

describe("account panel rules", () => {
  it.each([
    ["a", [], false],
    ["ab", [], true],
    ["  Acme  ", [{ label: "ACME" }], false],
    ["Acme", [{ label: "Acme Retail" }], true],
  ])("a create choice for %j with %j: %s", (text, options, expected) => {
    expect(canOfferCreate(text, options)).toBe(expected);
  });

  it("maps a search result to an option, the plain name falling back to the name", () => {
    expect(
      toAccountOption({
        id: 3,
        name: "Acme",
        plainName: null,
        accountNumber: "C-1",
        city: null,
        taxNumber: null,
        outstanding: null,
      }),
    ).toEqual({
      value: "3",
      label: "Acme",
      plainName: "Acme",
      accountNumber: "C-1",
      city: null,
      taxNumber: null,
      outstanding: [],
    });
  });

  it("writes balances in their currency, or with 2 decimals without one", () => {
    expect(
      formatOutstanding([
        { amount: 5, currency: null, overdue: false },
        { amount: 2.5, currency: null, overdue: true },
      ]),
    ).toBe("5.00 · 2.50");
  });

  it.each([
    [",", ".", "€ 1.242,00 · 2,50"],
    [".", ",", "€ 1,242.00 · 2.50"],
  ])(
    "writes balances with the user's decimal %j and thousands %j",
    (separatorDecimal, separatorThousand, shown) => {
      userSettings.current = { separatorDecimal, separatorThousand } as UserSettings;
      expect(
        formatOutstanding([
          { amount: 1242, currency: "EUR", overdue: false },
          { amount: 2.5, currency: null, overdue: true },
        ]),
      ).toBe(shown);
    },
  );

  it.each([
    ["2024-01-10", null, ["daysExpiry", 30], ["dateExpiration", "2024-02-09"]],
    ["2024-01-10", "2024-01-20", ["daysExpiry", 30], null],
  ])("30 expiry days on a document dated %s with expiry %j", (dateDocument, dateExpiration, days, expiry) => {
    const changes = accountDefaultChanges(
      settings({ defaults: { daysExpiry: 30 } }),
      { dateDocument, dateExpiration },
      null,
    );
    expect(changes).toContainEqual(days);
    const expiryChange = changes.find(([field]) => field === "dateExpiration");
    expect(expiryChange ?? null).toEqual(expiry);
  });

  it("applies the defaults in order, the primary contact, custom fields and the legal text of a reverse-charge account", () => {
    const changes = accountDefaultChanges(
      settings({
        account: { isTaxReverseApplicable: true },
        billingAddress: { street: "Main 1", countryCode: "DE" },
        shippingAddress: { street: "Dock 2" },
        contacts: [
          { id: 8, firstName: "Ann", isPrimary: false },
          { id: 9, firstName: "Bo", isPrimary: true },
        ],
        defaults: { language: "de", currencyCode: "EUR", paymentTermId: 2, sequenceNumberId: 5 },
        customFields: {
          flexField1: { applyValue: true, value: "X" },
          flexField2: { applyValue: false, value: "Y" },
          flexField3: { applyValue: true, value: "" },
        },
        taxLegalText: "Reverse charge",
      }),
      { dateDocument: "2024-01-10", dateExpiration: null },
      "AAPFU0939F",
    );
    expect(changes.map(([field]) => field)).toEqual([
      "customerNumber",
      "accountPan",
      "billingAddress",
      "hasShippingAddress",
      "shippingAddress",
      "language",
      "currency",
      "paymentTermId",
      "sequenceId",
      "billingContactAccountId",
      "flexField1",
      "vatLegalText",
    ]);
    expect(changes.at(-1)).toEqual(["vatLegalText", "Reverse charge"]);
    expect(changes).toContainEqual(["billingContactAccountId", "9"]);
  });

  it("clears the legal text of an account without reverse charge", () => {
    expect(
      accountDefaultChanges(
        settings({ taxLegalText: "Text" }),
        { dateDocument: "", dateExpiration: null },
        null,
      ).at(-1),
    ).toEqual(["vatLegalText", null]);
  });
});

describe("quick account body", () => {
  const fields: QuickAccountFields = {
    isPerson: true,
    name: "",
    firstName: " Ann ",
    lastName: " ",
    email: " ann@example.test ",
    phone: "",
    taxNumber: "",
    pan: "",
    billingAddress: emptyAddress,
    sameAsBilling: true,
    shippingAddress: { ...emptyAddress, street: "Dock 2" },
  };

  it("sends a person with only a first name under that name, empty addresses as null", () => {
    expect(quickAccountBody(fields, "customer")).toMatchObject({
      companyName: "Ann",
      email: "ann@example.test",
      isCustomer: true,
      isSupplier: false,
      isPersonAccount: true,
      contactFirstName: "Ann",
      contactLastName: null,
      requireShippingAddress: false,
      billingAddress: null,
      shippingAddress: null,
    });
  });

  it("sends a separate delivery address when it is not the billing one", () => {
    expect(quickAccountBody({ ...fields, sameAsBilling: false }, "supplier")).toMatchObject({
      isSupplier: true,
      requireShippingAddress: true,
      shippingAddress: { street: "Dock 2" },
    });
  });
});
