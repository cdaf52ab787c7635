import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { dayBefore } from "./store.js";

const { call } = signedInServer();

const newAccount = {
  code: "4950",
  description: "Software subscriptions",
  balanceSide: "D",
  balanceType: "P",
  ledgerAccountScheme: "default",
  typeCode: 9,
  taxCode: null,
};

const codes = (body: Record<string, unknown>, field: string) =>
  (body.rows as Array<Record<string, unknown>>).map((row) => row[field]);

describe("ledger accounts", () => {
  it.each([
    ["search=bank&searchField=codeName", ["1100", "1110", "4900"]],
    ["search=11&searchField=code", ["0110", "1100", "1110"]],
    ["search=11&searchField=description", []],
    ["sort=code&direction=desc&pageSize=2", ["9000", "8200"]],
  ])("lists %s", async (query, expected) => {
    const answer = await call("GET", `/api/v1/ledger-accounts?${query}`);
    expect(codes(answer.body, "code")).toEqual(expected);
  });

  it("seeds forty accounts and answers choices with code and name", async () => {
    expect((await call("GET", "/api/v1/ledger-accounts")).body.pagination).toMatchObject({ total: 40 });
    const options = (await call("GET", "/api/v1/ledger-accounts/form-options")).body;
    expect(options.ledgerAccounts).toContainEqual({
      id: 37,
      label: "8000 Revenue",
      code: "8000",
      description: "Revenue",
    });
    expect(options.typeCodes).toContainEqual({ value: "9", label: "Operating expenses" });
  });

  it.each([
    [{ ...newAccount, typeCode: null }, { typeCode: "Choose the account type." }],
    [{ ...newAccount, code: " " }, { code: "Enter the account code." }],
    [{ ...newAccount, code: "8000" }, { code: "Another ledger account already has this code." }],
    [{ ...newAccount, taxCode: "NOPE" }, { taxCode: "Choose a tax code from the list." }],
  ])("refuses %j", async (body, errors) => {
    const answer = await call("POST", "/api/v1/ledger-accounts", body);
    expect(answer.status).toBe(422);
    expect(answer.body.errors).toEqual(errors);
  });

  it("creates, changes and deletes an account, and the reference sync hears of it", async () => {
    const cursor = (await call("GET", "/api/v1/sync/reference")).body.cursor as string;
    const created = await call("POST", "/api/v1/ledger-accounts", { ...newAccount, remark: "" });
    expect(created.status).toBe(201);
    expect(created.body).toMatchObject({ code: "4950", remark: null, isBlocked: false });
    const id = created.body.id as number;
    const changed = await call("PUT", `/api/v1/ledger-accounts/${id}`, { ...newAccount, balanceSide: "X" });
    expect(changed.body).toMatchObject({ balanceSide: "D" });
    expect((await call("GET", `/api/v1/ledger-accounts/${id}`)).body.account).toMatchObject({ code: "4950" });
    expect((await call("DELETE", `/api/v1/ledger-accounts/${id}`)).status).toBe(200);
    expect((await call("GET", `/api/v1/ledger-accounts/${id}`)).status).toBe(404);
    expect((await call("GET", `/api/v1/sync/reference?since=${cursor}`)).body.changed).toEqual([
      "ledgerAccounts",
    ]);
  });

  it("keeps each company's chart apart", async () => {
    await call("POST", "/api/v1/ledger-accounts", newAccount, { "X-Company-Id": "1" });
    const other = await call("GET", "/api/v1/ledger-accounts?search=4950", undefined, {
      "X-Company-Id": "2",
    });
    expect(other.body.rows).toEqual([]);
  });
});

describe("tax codes", () => {
  const us = { "X-Company-Id": "12" };

  it.each([
    [{}, ["BE21", "DE19", "RC"], "NL"],
    [us, ["EXEMPT", "NY-P", "NY-S"], "US"],
  ])("lists the codes of the company's regime (%j)", async (headers, first, country) => {
    const answer = await call("GET", "/api/v1/tax-codes?pageSize=3", undefined, headers);
    expect(codes(answer.body, "taxCode")).toEqual(first);
    expect(
      (await call("GET", "/api/v1/tax-codes/form-options", undefined, headers)).body.companyCountry,
    ).toBe(country);
  });

  it("lists a code of several parts at the sum of its current rates", async () => {
    const answer = await call("GET", "/api/v1/tax-codes?search=NYC", undefined, us);
    expect(answer.body.rows).toEqual([
      expect.objectContaining({ taxCode: "NYC-S", taxCountryCodePercentage: 8.5 }),
    ]);
  });

  it.each([
    [{ taxCode: "X", taxTransactionType: null }, { taxTransactionType: "Choose the transaction type." }],
    [{ taxCode: "VAT21", taxTransactionType: "S" }, { taxCode: "Another tax code already uses this code." }],
    [
      { taxCode: "X", taxTransactionType: "S", taxCountryCode: "FR" },
      { taxCountryCode: "Choose a country from the list." },
    ],
  ])("refuses %j", async (body, errors) => {
    expect((await call("POST", "/api/v1/tax-codes", body)).body.errors).toEqual(errors);
  });

  it("saves rates and schedules a change that keeps the old rate through the day before", async () => {
    const created = await call("POST", "/api/v1/tax-codes", { taxCode: "NEW", taxTransactionType: "B" });
    const id = created.body.id as number;
    const [part] = (await call("GET", `/api/v1/tax-codes/${id}/components`)).body.components as Array<{
      id: number;
    }>;
    await call("PUT", `/api/v1/tax-codes/${id}/components`, { components: [{ id: part?.id, rate: 20 }] });
    const scheduled = await call("POST", `/api/v1/tax-codes/${id}/rate-change`, {
      effectiveDate: "2099-01-01",
      rates: { [String(part?.id)]: 22 },
    });
    expect(scheduled.body.components).toEqual([
      expect.objectContaining({ rate: 20, era: "current", dateEnd: "2098-12-31" }),
      expect.objectContaining({ rate: 22, era: "future", dateStart: "2099-01-01" }),
    ]);
    const past = await call("POST", `/api/v1/tax-codes/${id}/rate-change`, {
      effectiveDate: "2001-01-01",
      rates: {},
    });
    expect(past.status).toBe(422);
    const foreign = await call("PUT", `/api/v1/tax-codes/${id}/components`, {
      components: [{ id: 1, rate: 1 }],
    });
    expect(foreign.status).toBe(422);
  });

  it("replaces legal texts and report-section links with the rows sent", async () => {
    const texts = await call("PUT", "/api/v1/tax-codes/1/legal-texts", {
      legalTexts: [
        { id: "", isDefault: true, languageCode: "en", legalText: "Taxed at 21%." },
        { id: "", isDefault: true, languageCode: "nl", legalText: "Belast met 21%." },
      ],
    });
    expect(texts.body.legalTexts).toHaveLength(2);
    expect((await call("GET", "/api/v1/tax-codes/1/legal-texts")).body.legalTexts).toEqual(
      texts.body.legalTexts,
    );
    const sections = await call("PUT", "/api/v1/tax-codes/1/report-sections", {
      reportSections: [{ id: "", taxReportSectionId: "99" }],
    });
    expect(sections.status).toBe(422);
  });

  it("adds a state's sales and purchase codes at its base rate, once", async () => {
    const added = await call("POST", "/api/v1/tax-codes/add-state", { state: "Texas" }, us);
    expect(added.status).toBe(201);
    expect(added.body.taxCodes).toEqual([
      expect.objectContaining({ taxCode: "T-S", taxTransactionType: "S", taxCountryCodePercentage: 6.25 }),
      expect.objectContaining({ taxCode: "T-P", taxTransactionType: "P", taxCountryCodePercentage: 6.25 }),
    ]);
    expect((await call("POST", "/api/v1/tax-codes/add-state", { state: "Texas" }, us)).status).toBe(422);
    expect((await call("POST", "/api/v1/tax-codes/add-state", { state: "Texas" })).status).toBe(422);
  });
});

describe("dayBefore", () => {
  it.each([
    ["2026-03-01", "2026-02-28"],
    ["2024-03-01", "2024-02-29"],
    ["2027-01-01", "2026-12-31"],
  ])("%s → %s", (date, expected) => {
    expect(dayBefore(date)).toBe(expected);
  });
});

describe("tax report sections", () => {
  const section = (fields: Record<string, unknown>) => ({
    code: null,
    lineNumber: 0,
    description: null,
    headerText: null,
    isHeaderText: false,
    showTaxAmount: true,
    sumPerAccount: false,
    disableDetailsLink: false,
    ...fields,
  });

  it("lists sections by line, creates and changes one and offers it to tax codes", async () => {
    const rows = (await call("GET", "/api/v1/tax-report-sections")).body.rows as Array<{
      code: string | null;
    }>;
    expect(rows.map((row) => row.code).slice(0, 3)).toEqual([null, "1a", "1b"]);
    const created = await call("POST", "/api/v1/tax-report-sections", section({ code: "7", lineNumber: 12 }));
    expect(created.status).toBe(201);
    const id = (created.body.section as { id: number }).id;
    await call("PUT", `/api/v1/tax-report-sections/${id}`, section({ code: "7", description: "Other" }));
    expect((await call("GET", `/api/v1/tax-report-sections/${id}`)).body.section).toMatchObject({
      code: "7",
      lineNumber: 0,
      description: "Other",
      isSystem: false,
    });
    const options = (await call("GET", "/api/v1/tax-codes/1/report-sections")).body.sections;
    expect(options).toContainEqual({ value: String(id), label: "7 Other" });
  });

  it.each([
    ["a sum line without code", section({}), { code: "Give the section its code." }],
    ["a header without text", section({ isHeaderText: true }), { code: "Give the header a text." }],
    ["a taken code", section({ code: "1a" }), { code: "Another section already has this code." }],
    [
      "a negative line",
      section({ code: "9", lineNumber: -1 }),
      { lineNumber: "Give a whole line number of 0 or more." },
    ],
  ])("refuses %s", async (_, body, errors) => {
    const answer = await call("POST", "/api/v1/tax-report-sections", body);
    expect([answer.status, answer.body.errors]).toEqual([422, errors]);
  });

  it("deletes the company's own sections but never the system's", async () => {
    expect((await call("DELETE", "/api/v1/tax-report-sections/1")).status).toBe(422);
    expect((await call("DELETE", "/api/v1/tax-report-sections/7")).status).toBe(200);
    expect((await call("GET", "/api/v1/tax-report-sections/7")).status).toBe(404);
  });
});
