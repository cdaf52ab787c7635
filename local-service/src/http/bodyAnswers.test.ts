import { describe, expect, it } from "vitest";
import { signedInServer } from "../testing/signedInServer.js";

const { call, url } = signedInServer();

const invalid = { message: "The request body is not valid." };

describe("malformed bodies, answered in each area's own form", () => {
  it.each<[string, string, string, unknown, number, unknown]>([
    ["a number for a text", "POST", "/api/v1/register", { email: 5 }, 400, invalid],
    ["a list for the profile", "PUT", "/api/v1/profile", [], 400, invalid],
    [
      "an unknown kind of change",
      "POST",
      "/api/v1/send-verification-code",
      { dataType: "change_everything" },
      422,
      { message: "Unknown kind of change." },
    ],
    [
      "a date format named after an object's own member",
      "PUT",
      "/api/v1/me/settings",
      { rowsPerTable: 25, dateFormat: "toString" },
      422,
      { errors: { dateFormat: "Choose one of the offered date formats." } },
    ],
    [
      "a challenge that is no digest",
      "POST",
      "/api/v1/auth/handoff",
      { challenge: "short" },
      422,
      { message: "The challenge must be a base64url SHA-256 digest." },
    ],
    [
      "layout lists holding other values",
      "PUT",
      "/api/v1/dashboard/home/layout",
      { order: ["cash", 1], hidden: "sales" },
      422,
      {
        errors: { order: ["Send the order as a list of keys."], hidden: ["Send the hidden keys as a list."] },
      },
    ],
    [
      "a list for a record's fields",
      "PUT",
      "/api/v1/units/1",
      [],
      422,
      { errors: { body: ["Send the fields as an object."] } },
    ],
    [
      "a workflow wrong in every field",
      "POST",
      "/api/v1/crm/workflows",
      {
        name: " ",
        trigger: 3,
        steps: [{ afterDays: "soon", actions: [] }],
        conditions: [{ field: "stage" }],
      },
      422,
      {
        errors: {
          name: ["Enter a name."],
          trigger: ["Choose what starts the workflow."],
          steps: ["Add at least one step."],
          conditions: ["Every condition needs a field and an operator."],
        },
      },
    ],
    [
      "a workflow that is no object",
      "POST",
      "/api/v1/crm/workflows",
      "Nudge",
      422,
      { errors: { body: ["Send the workflow as an object."] } },
    ],
    [
      "an account that is no object",
      "POST",
      "/api/v1/accounts",
      "Acme",
      400,
      { message: "Send the fields as an object." },
    ],
    [
      "an account edit that leaves fields out, checked by the form's rules",
      "PUT",
      "/api/v1/accounts/1",
      { companyName: "Acme" },
      422,
      {
        message: "Please correct the highlighted fields.",
        errors: { isCustomer: "Tick customer, supplier or both." },
      },
    ],
    ["an account edit that is no object", "PUT", "/api/v1/accounts/1", [], 400, invalid],
    [
      "a tax-code state that is blank",
      "POST",
      "/api/v1/tax-codes/add-state",
      { state: " " },
      422,
      { message: "The request could not be read." },
    ],
    [
      "a bank account that is no object",
      "POST",
      "/api/v1/bank-accounts",
      [],
      422,
      { message: "The request could not be read." },
    ],
    [
      "a journal entry that is no object",
      "POST",
      "/api/v1/manual-journals",
      "entry",
      422,
      { message: "Give the entry a date and its lines." },
    ],
    [
      "a loan rate above 100",
      "POST",
      "/api/v1/free/loan-schedule",
      { principal: "1000", annualInterestRatePercent: "101", termMonths: "12", method: "equal_principal" },
      400,
      { error: "Type an interest rate between 0 and 100." },
    ],
  ])("%s", async (_case, method, path, body, status, answer) => {
    expect(await call(method, path, body)).toEqual({ status, body: answer });
  });

  it("answers a body that is not JSON in the area's form", async () => {
    const response = await fetch(url("/api/v1/free/loan-schedule"), {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: "{principal",
    });
    expect(response.status).toBe(400);
    expect(await response.json()).toEqual({ error: "The request body is not valid JSON." });
  });
});
