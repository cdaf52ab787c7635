import { describe, expect, it } from "vitest";
import { contactFormToPayload, contactToForm, newContactForm } from "./contactForm";
import { contactFullName, relationDetail, relationRoleLabel } from "./contactNames";

describe("contact form", () => {
  it("reads a stored contact with nulls as empty texts and a missing primary flag as false", () => {
    const form = contactToForm({ firstName: "Ann", middleName: null, accountId: 7, reportsToId: null });
    expect(form).toMatchObject({ firstName: "Ann", middleName: "", accountId: "7", reportsToId: "" });
    expect(form.isPrimary).toBe(false);
  });

  it.each([
    ["create", { accountId: "", middleName: "" }, { accountId: null, middleName: null }],
    ["create", { accountId: "3", firstName: "" }, { accountId: "3", firstName: "" }],
    ["edit", { accountId: "", middleName: "" }, { accountId: "", middleName: null }],
    ["edit", { firstName: "", email: "a@b.example" }, { firstName: "", email: "a@b.example" }],
  ] as const)("on %s sends %j as %j", (mode, change, expected) => {
    const form = { ...newContactForm(""), firstName: "Ann", ...change };
    expect(contactFormToPayload(form, mode)).toMatchObject(expected);
  });
});

describe("contact names", () => {
  it.each([
    [{ firstName: "Ann", middleName: "", lastName: "Lee" }, "Ann Lee"],
    [{ firstName: "Ann", middleName: "M.", lastName: "Lee" }, "Ann M. Lee"],
    [{ firstName: null, middleName: null, lastName: " Lee " }, "Lee"],
    [{ firstName: "", lastName: null }, "(unnamed)"],
  ])("joins %j as %j", (parts, name) => {
    expect(contactFullName(parts)).toBe(name);
  });

  it.each([
    ["decision_maker", "Decision Maker"],
    ["billing", "Billing"],
    [null, null],
    ["", null],
  ])("reads the role %j as %j", (role, label) => {
    expect(relationRoleLabel(role)).toBe(label);
  });

  const words = {
    customer: "Customer",
    supplier: "Supplier",
    inactive: "Inactive",
    role: (role: string) => relationRoleLabel(role) ?? "",
  };
  it.each([
    [
      { relationRole: "decision_maker", isCustomer: true, isSupplier: true, isActive: true },
      "Decision Maker · Customer · Supplier",
    ],
    [{ relationRole: null, isCustomer: false, isSupplier: true, isActive: true }, "Supplier"],
    [
      { relationRole: "billing", isCustomer: false, isSupplier: false, isActive: false },
      "Billing · Inactive",
    ],
    [{ relationRole: null, isCustomer: false, isSupplier: false, isActive: true }, ""],
  ])("writes the detail line of %j as %j", (relation, line) => {
    expect(relationDetail(relation, words)).toBe(line);
  });
});
