import { describe, expect, it } from "vitest";
import {
  accountFormToPayload,
  accountToForm,
  setAccountNumber,
  setAddressField,
  setContactChannel,
  setPersonName,
  setShipsElsewhere,
  shipsElsewhere,
  type AccountEditForm,
} from "./accountForm";
import { countryName } from "./countryName";

const business = {
  companyName: "Initech",
  accountNumber: "C-1001",
  email: "ap@initech.example",
  isCustomer: true,
  isSupplier: null,
  isInSelectboxList: false,
  numberOfEmployees: 40,
  description: null,
  billingAddress: {
    street: "1 Main St",
    city: "Austin",
    postalCode: "78701",
    countryCode: "US",
    state: "TX",
  },
  shippingAddress: { street: "", city: "" },
  bankAccount: { routingNumber: "021000021", accountType: null },
};

const person = (fields: Record<string, unknown> = {}): AccountEditForm =>
  accountToForm({ isPersonAccount: true, isCustomer: true, ...fields });

describe("accountToForm", () => {
  it("turns missing and null values into empty texts and reads flags by their defaults", () => {
    const form = accountToForm(business);
    expect(form).toMatchObject({
      companyName: "Initech",
      description: "",
      fax: "",
      isCustomer: true,
      isSupplier: false,
      isPersonAccount: false,
      isInSelectboxList: false,
      isPayingAccount: true,
      numberOfEmployees: "40",
      manuallyAccountNumber: true,
      requireShippingAddress: false,
    });
    expect(form.bankAccount).toEqual({
      bankName: "",
      bankAccountName: "",
      bankAccountNumber: "",
      bicCode: "",
      routingNumber: "021000021",
      accountType: "",
    });
    expect(accountToForm({}).billingAddress).toMatchObject({ street: "", isSameAsBilling: false });
    expect(accountToForm({}).manuallyAccountNumber).toBe(false);
  });

  it.each([
    [{ street: "2 Dock Rd", city: "" }, true],
    [{ street: "", city: "Tacoma" }, true],
    [{ street: "", city: "", postalCode: "98402" }, false],
    [null, false],
  ])("ships elsewhere for the shipping address %j: %s", (shippingAddress, expected) => {
    expect(accountToForm({ shippingAddress }).requireShippingAddress).toBe(expected);
  });

  it("fills a private individual's empty channels from the person's", () => {
    const form = person({
      email: "",
      contactEmail: "ann@lee.example",
      phoneMobile: "06 1",
      contactPhoneMobile: "07 2",
    });
    expect(form.email).toBe("ann@lee.example");
    expect(form.phoneMobile).toBe("06 1");
    expect(accountToForm({ contactEmail: "x@y.example" }).email).toBe("");
  });
});

describe("accountFormToPayload", () => {
  it("sends empty numbers, codes and the unticked shipping address as null, other empty texts as text", () => {
    const payload = accountFormToPayload(
      accountToForm({ ...business, accountNumber: null, numberOfEmployees: null }),
    );
    expect(payload).toMatchObject({
      numberOfEmployees: null,
      recurringChargeAmount: null,
      upiVirtualVpa: null,
      accountNumber: null,
      shippingAddress: null,
      fax: "",
      description: "",
      bankAccount: { accountType: null, routingNumber: "021000021" },
    });
    expect(accountFormToPayload(accountToForm(business)).numberOfEmployees).toBe(40);
  });

  it("sends the shipping address once the account ships elsewhere", () => {
    const form = setShipsElsewhere(accountToForm(business), true);
    expect(accountFormToPayload(form).shippingAddress).toMatchObject({ street: "", countryCode: "US" });
  });
});

describe("working rules", () => {
  it("names a private individual after the person until the user renames the account", () => {
    let form = setPersonName(person(), "contactFirstName", "Ann");
    expect(form.companyName).toBe("Ann");
    form = setPersonName(form, "contactLastName", "Lee");
    expect(form.companyName).toBe("Ann Lee");
    form = setPersonName({ ...form, companyName: "Ann Lee (flat 4)" }, "contactLastName", "Leigh");
    expect(form.companyName).toBe("Ann Lee (flat 4)");
    expect(form.contactLastName).toBe("Leigh");
  });

  it.each([
    ["email", "contactEmail"],
    ["phoneOffice", "contactPhoneOffice"],
    ["phoneMobile", "contactPhoneMobile"],
  ] as const)("mirrors %s into %s for individuals only", (field, mirror) => {
    expect(setContactChannel(person(), field, "v")[mirror]).toBe("v");
    expect(setContactChannel(accountToForm(business), field, "v")[mirror]).toBe("");
  });

  it("marks a typed account number as set by hand", () => {
    expect(setAccountNumber(accountToForm({}), "C-9").manuallyAccountNumber).toBe(true);
  });

  it("lets an unticked shipping address follow the billing city and still sends it", () => {
    let form = setShipsElsewhere(setShipsElsewhere(accountToForm(business), true), false);
    expect(shipsElsewhere(form)).toBe(false);
    form = setAddressField(form, "billingAddress", "city", "Dallas");
    expect(form.shippingAddress).toMatchObject({
      city: "Dallas",
      street: "1 Main St",
      isSameAsBilling: true,
    });
    expect(accountFormToPayload(form).shippingAddress).toMatchObject({ city: "Dallas" });
  });

  it("starts a ticked shipping address empty in the billing country and leaves it alone", () => {
    let form = setShipsElsewhere(accountToForm(business), true);
    expect(shipsElsewhere(form)).toBe(true);
    form = setAddressField(form, "billingAddress", "city", "Dallas");
    expect(form.shippingAddress).toMatchObject({ city: "", countryCode: "US", isSameAsBilling: false });
  });
});

describe("countryName", () => {
  it.each([
    ["DE", "en", "Germany"],
    ["de", "en", "Germany"],
    ["DE", "de", "Deutschland"],
    ["DE", "", "Germany"],
    ["XX", "en", "XX"],
    ["Narnia", "en", "Narnia"],
    [null, "en", ""],
  ])("names %j in %j as %j", (code, language, name) => {
    expect(countryName(code, language)).toBe(name);
  });
});
