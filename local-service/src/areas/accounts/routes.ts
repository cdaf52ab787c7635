import { fieldsBody, readBody } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { accountFormOptions } from "./seed.js";
import { addAccount, findByTaxNumber, resetAccounts } from "./store.js";
import { address } from "./seed.js";
import { accountRecordRoutes } from "./recordRoutes.js";
import { accountAddressRoutes, resetAccountAddresses } from "./addressRoutes.js";
import { resetAccountSettings } from "./settingsStore.js";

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

/** The address fields the quick create sends. */
function addressOf(body: Body) {
  return address({
    street: text(body.street),
    city: text(body.city),
    postalCode: text(body.postalCode),
    state: text(body.state),
    countryCode: text(body.countryCode),
  });
}

export const accounts: RouteModule = {
  name: "accounts",
  reset: () => {
    resetAccounts();
    resetAccountAddresses();
    resetAccountSettings();
  },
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
        const body: Body = await readBody(context.request, fieldsBody);
        const errors = accountErrors(body);
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { errors });
          return;
        }
        const person = flag(body.isPersonAccount);
        const billing = body.billingAddress as Body | null | undefined;
        const country = text(billing?.countryCode);
        const shipping = flag(body.requireShippingAddress)
          ? (body.shippingAddress as Body | null | undefined)
          : null;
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
          billingAddress: country === null ? null : addressOf(billing ?? {}),
          shippingAddress: shipping ? addressOf(shipping) : null,
        });
        sendJson(context.response, 201, { id: created.id });
      },
    },
    // After the fixed paths above, which the record's address would otherwise take.
    ...accountRecordRoutes,
    ...accountAddressRoutes,
  ],
};
