import type { ServerResponse } from "node:http";
import { readJson, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { loanSchedule, readTypedNumber, type LoanMethod } from "./loanSchedule.js";
import { hsnCodes, hsnRates, referenceRates } from "./seed.js";

const fail = (response: ServerResponse, status: number, error: string) =>
  sendJson(response, status, { error });

let codeListImported = true;

const loanCurrencies = ["USD", "EUR", "GBP", "CAD", "AUD", "INR"];

/** The free tools' answers: reference rates, GST codes and loan schedules; no sign-in. */
export const freeTools: RouteModule = {
  name: "freeTools",
  reset: () => {
    codeListImported = true;
  },
  routes: [
    {
      method: "GET",
      path: "/api/v1/free/currency-rate",
      handler: ({ url, response }) => {
        const from = (url.searchParams.get("from") ?? "").toUpperCase();
        const to = (url.searchParams.get("to") ?? "").toUpperCase();
        const amount = readTypedNumber(url.searchParams.get("amount") ?? "0");
        const perEuro = referenceRates.perEuro;
        const fromRate = perEuro[from];
        const toRate = perEuro[to];
        if (fromRate === undefined || toRate === undefined)
          return fail(response, 400, "We have no reference rate for that currency.");
        if (amount === null) return fail(response, 400, "Type the amount as a number.");
        const rate = Math.round((toRate / fromRate) * 1e6) / 1e6;
        sendJson(response, 200, {
          from,
          to,
          rate,
          converted: Math.round(amount * rate * 100) / 100,
          date: referenceRates.date,
          source: referenceRates.source,
          currencies: Object.keys(perEuro).sort(),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/free/hsn-codes",
      handler: ({ url, response }) => {
        const query = (url.searchParams.get("q") ?? "").trim().toLowerCase();
        if (!codeListImported) return sendJson(response, 200, { codes: [], imported: false });
        const codes =
          query === ""
            ? []
            : hsnCodes.filter(
                (entry) => entry.code.startsWith(query) || entry.description.toLowerCase().includes(query),
              );
        sendJson(response, 200, { codes, imported: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/free/hsn-rate",
      handler: ({ url, response }) => {
        const code = (url.searchParams.get("code") ?? "").trim();
        const empty = {
          rate: null,
          options: [],
          inherited: false,
          matchedPrefix: null,
          matchedDigits: null,
          matchedDescription: null,
        };
        if (!codeListImported) return sendJson(response, 200, { imported: false, found: false, ...empty });
        let prefix = code;
        while (prefix.length > 0 && hsnRates[prefix] === undefined) prefix = prefix.slice(0, -1);
        const options = hsnRates[prefix];
        if (code === "" || options === undefined)
          return sendJson(response, 200, { imported: true, found: false, ...empty });
        const inherited = prefix !== code;
        sendJson(response, 200, {
          imported: true,
          found: true,
          rate: options.length === 1 ? options[0]?.rate : null,
          options,
          inherited,
          matchedPrefix: inherited ? prefix : null,
          matchedDigits: inherited ? prefix.length : null,
          matchedDescription: inherited
            ? (hsnCodes.find((entry) => entry.code === prefix)?.description ?? null)
            : null,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/free/loan-schedule",
      handler: async ({ request, response }) => {
        const body = ((await readJson(request, 16 * 1024)) ?? {}) as Record<string, unknown>;
        const principal = readTypedNumber(body.principal);
        const rate = readTypedNumber(body.annualInterestRatePercent);
        const months = readTypedNumber(body.termMonths);
        const method =
          body.method === "equal_principal"
            ? "equal_principal"
            : body.method === "equal_installment"
              ? "equal_installment"
              : null;
        const currency =
          typeof body.currency === "string" && loanCurrencies.includes(body.currency) ? body.currency : "USD";
        if (principal === null || principal <= 0)
          return fail(response, 400, "Type the amount borrowed as a number above 0.");
        if (rate === null || rate < 0 || rate > 100)
          return fail(response, 400, "Type an interest rate between 0 and 100.");
        if (months === null || !Number.isInteger(months) || months < 1 || months > 600)
          return fail(response, 400, "Type a term of 1 to 600 months.");
        if (method === null) return fail(response, 400, "Choose how the loan is repaid.");
        sendJson(response, 200, loanSchedule(principal, rate, months, method as LoanMethod, currency));
      },
    },
    {
      method: "POST",
      path: "/__test/free-code-list",
      handler: async ({ request, response }) => {
        const body = ((await readJson(request)) ?? {}) as Record<string, unknown>;
        codeListImported = body.imported !== false;
        sendJson(response, 200, { imported: codeListImported });
      },
    },
  ],
};
