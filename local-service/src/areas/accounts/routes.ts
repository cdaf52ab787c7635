import { fieldsBody, readBody } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { RouteModule, Handler } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { accountFormOptions } from "./seed.js";
import { documentsOfAccount, paidStatus } from "../documents/store.js";
import { addAccount, findByTaxNumber, resetAccounts, searchAccounts } from "./store.js";
import { address, type StoredAccount } from "./seed.js";
import { accountRecordRoutes } from "./recordRoutes.js";
import { accountOverviewRoutes } from "./overviewRoutes.js";
import { resetAccountOverview } from "./overviewStore.js";
import { accountAddressRoutes, resetAccountAddresses } from "./addressRoutes.js";
import { accountSettingsRoutes } from "./settingsRoutes.js";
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

/** The kind of account a search asks for; anything but the two kinds means both. */
function searchType(value: string | null): "customer" | "supplier" | "all" {
  return value === "customer" || value === "supplier" ? value : "all";
}

/** What an account still owes on its issued invoices (or is owed on bills), per currency. */
function outstandingOf(account: StoredAccount, type: "customer" | "supplier") {
  const byCurrency = new Map<string, number>();
  for (const document of documentsOfAccount(type === "supplier" ? "purchase" : "invoice", account.id)) {
    if (document.status !== 2) continue;
    const { unpaidAmount } = paidStatus(document);
    if (unpaidAmount > 0) {
      byCurrency.set(document.currency, (byCurrency.get(document.currency) ?? 0) + unpaidAmount);
    }
  }
  return [...byCurrency].map(([currency, amount]) => ({
    amount: Math.round(amount * 100) / 100,
    currency,
    overdue: false,
  }));
}

/** The account search of the seeded company; the company directory's route answers with it. */
export const accountSearch: Handler = (context) => {
  if (requireUser(context) === null) return;
  const params = context.url.searchParams;
  const asked = Number(params.get("limit") ?? "20");
  const limit = Number.isInteger(asked) && asked > 0 ? Math.min(asked, 100) : 20;
  const withBalance = params.get("withBalance") === "1";
  sendJson(
    context.response,
    200,
    searchAccounts(params.get("q") ?? "", searchType(params.get("type")), limit).map((account) => ({
      id: account.id,
      name: account.companyName,
      plainName: account.companyName,
      accountNumber: account.accountNumber,
      city: (account.billingAddress as { city?: string | null } | null)?.city ?? null,
      taxNumber: account.taxNumber,
      ...(withBalance
        ? { outstanding: outstandingOf(account, account.isCustomer ? "customer" : "supplier") }
        : {}),
    })),
  );
};

export const accounts: RouteModule = {
  name: "accounts",
  reset: () => {
    resetAccounts();
    resetAccountOverview();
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
    ...accountOverviewRoutes,
    ...accountAddressRoutes,
    ...accountSettingsRoutes,
  ],
};
