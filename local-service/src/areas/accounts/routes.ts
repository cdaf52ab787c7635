import { readJson, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { accountFormOptions } from "./seed.js";
import { addAccount, findByTaxNumber, resetAccounts } from "./store.js";

type Body = Record<string, unknown>;

const text = (value: unknown): string | null =>
  typeof value === "string" && value.trim() !== "" ? value.trim() : null;
const flag = (value: unknown): boolean => value === true;
const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const knownCountries = new Set(accountFormOptions.countries.map((option) => option.value));

/** The problems of a new account, by field; empty when it can be created. */
function accountErrors(body: Body): Record<string, string> {
  const errors: Record<string, string> = {};
  const person = flag(body.isPersonAccount);
  if (!person && (text(body.companyName)?.length ?? 0) < 2) {
    errors.companyName = "Enter a name of at least 2 characters.";
  }
  if (person) {
    if (text(body.contactFirstName) === null) errors.contactFirstName = "Enter the first name.";
    if (text(body.contactLastName) === null)
      errors.contactLastName = "Enter the last name of a private individual.";
  }
  const email = text(body.email);
  if (email !== null && !emailPattern.test(email)) errors.email = "Enter a valid email address.";
  if (!flag(body.isCustomer) && !flag(body.isSupplier))
    errors.isCustomer = "Tick customer, supplier or both.";
  const address = body.billingAddress;
  if (address !== null && address !== undefined) {
    const country = text((address as Body).countryCode);
    if (country === null || !knownCountries.has(country)) {
      errors.billingAddress = "Choose a billing country from the list.";
    }
  }
  return errors;
}

/** The accounts: duplicate look-up by tax number, the form's option lists and creation. */
export const accounts: RouteModule = {
  name: "accounts",
  reset: resetAccounts,
  routes: [
    {
      method: "GET",
      path: "/api/v1/accounts/by-tax-number",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const taxNumber = context.url.searchParams.get("taxNumber") ?? "";
        const type = context.url.searchParams.get("type") === "supplier" ? "supplier" : "customer";
        const found = findByTaxNumber(taxNumber, type);
        sendJson(context.response, 200, {
          account: found
            ? {
                id: found.id,
                name: found.companyName,
                accountNumber: found.accountNumber,
                taxNumber: found.taxNumber,
              }
            : null,
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/accounts/form-options",
      handler: (context) => {
        if (requireUser(context) !== null) sendJson(context.response, 200, accountFormOptions);
      },
    },
    {
      method: "POST",
      path: "/api/v1/accounts",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const raw = await readJson(context.request);
        const body: Body = raw !== null && typeof raw === "object" ? (raw as Body) : {};
        const errors = accountErrors(body);
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { errors });
          return;
        }
        const person = flag(body.isPersonAccount);
        const country = text((body.billingAddress as Body | null | undefined)?.countryCode);
        const created = addAccount({
          companyName:
            text(body.companyName) ??
            [text(body.contactFirstName), text(body.contactLastName)].filter(Boolean).join(" "),
          email: text(body.email),
          phoneOffice: text(body.phoneOffice),
          isCustomer: flag(body.isCustomer),
          isSupplier: flag(body.isSupplier),
          isPersonAccount: person,
          taxNumber: text(body.taxNumber),
          pan: text(body.pan),
          contactFirstName: person ? text(body.contactFirstName) : null,
          contactLastName: person ? text(body.contactLastName) : null,
          billingAddress: country === null ? null : { countryCode: country },
        });
        sendJson(context.response, 201, { id: created.id });
      },
    },
  ],
};
