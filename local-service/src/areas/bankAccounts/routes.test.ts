import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, url } = signedInServer();
const us = { "X-Company-Id": "12" };

const usAccount = {
  bankName: "Wells Fargo",
  bankAccountNumber: "1234567",
  bankAccountName: "",
  routingNumber: "121000358",
  bicCode: "",
  achCompanyId: "1987654321",
  isDefault: false,
};

const names = (body: Record<string, unknown>) =>
  (body.rows as Array<{ bankName: string; isDefault: boolean }>).map(
    (row) => `${row.bankName}${row.isDefault ? " *" : ""}`,
  );

describe("bank accounts", () => {
  it.each([
    [{}, ["ING *", "Rabobank"]],
    [us, ["Bank of America", "Chase *"]],
  ])("seeds the accounts of the company's country (%j)", async (headers, expected) => {
    expect(names((await call("GET", "/api/v1/bank-accounts", undefined, headers)).body)).toEqual(expected);
  });

  it.each([
    [{ bankName: "" }, { bankName: "Enter the bank's name." }],
    [{ bankAccountNumber: " " }, { bankAccountNumber: "Enter the account number." }],
    [{ achCompanyId: "12345678901" }, { achCompanyId: "The ACH company ID has at most 10 characters." }],
    [{ routingNumber: "12345" }, { routingNumber: "This routing code is not valid." }],
    [{ routingNumber: "111000025" }, { routingNumber: "No bank is known under this routing number." }],
  ])("refuses %j", async (change, errors) => {
    const answer = await call("POST", "/api/v1/bank-accounts", { ...usAccount, ...change }, us);
    expect(answer.status).toBe(422);
    expect(answer.body.errors).toEqual(errors);
  });

  it("creates with empty texts as null, moves the default mark, and deletes", async () => {
    const created = await call("POST", "/api/v1/bank-accounts", usAccount, us);
    expect(created.status).toBe(201);
    const id = created.body.id as number;
    expect((await call("GET", `/api/v1/bank-accounts/${id}`, undefined, us)).body.account).toMatchObject({
      bankAccountName: null,
      bicCode: null,
      isDefault: false,
    });
    await call("POST", `/api/v1/bank-accounts/${id}/set-default`, undefined, us);
    expect(names((await call("GET", "/api/v1/bank-accounts", undefined, us)).body)).toEqual([
      "Bank of America",
      "Chase",
      "Wells Fargo *",
    ]);
    expect((await call("DELETE", `/api/v1/bank-accounts/${id}`, undefined, us)).status).toBe(200);
    expect((await call("GET", `/api/v1/bank-accounts/${id}`, undefined, us)).status).toBe(404);
  });

  it("stores an uploaded logo and serves it; other files are refused", async () => {
    const form = new FormData();
    form.append("file", new Blob([Buffer.from("GIF89a")], { type: "image/gif" }), "logo.gif");
    const uploaded = await call("POST", "/api/v1/bank-accounts/1/logo", form);
    expect(uploaded.body).toMatchObject({ fileName: expect.stringMatching(/\.gif$/) });
    const picture = await fetch(url(uploaded.body.url as string));
    expect([picture.status, picture.headers.get("content-type"), await picture.text()]).toEqual([
      200,
      "image/gif",
      "GIF89a",
    ]);
    expect((await call("GET", "/api/v1/bank-accounts/1")).body.account).toMatchObject({
      logoUrl: uploaded.body.url,
    });

    const text = new FormData();
    text.append("file", new Blob(["<html>"], { type: "text/html" }), "page.html");
    expect((await call("POST", "/api/v1/bank-accounts/1/logo", text)).status).toBe(422);
  });
});
