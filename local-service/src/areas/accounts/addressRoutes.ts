import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { accountFormOptions, type StoredAccount, type StoredAddress } from "./seed.js";
import { findAccount, liveAccounts } from "./store.js";

// The address book of each account: billing, shipping and other addresses, one default per type.

const addressTypes = ["billing", "shipping", "other"] as const;
type AddressType = (typeof addressTypes)[number];

export type StoredAddressEntry = {
  id: number;
  accountId: number;
  addressType: AddressType;
  accountName: string | null;
  contactPerson: string | null;
  street: string | null;
  postOfficeBox: string | null;
  postalCode: string | null;
  city: string | null;
  state: string | null;
  region: string | null;
  description: string | null;
  countryCode: string | null;
  locale: string | null;
  phone: string | null;
  isCountryShown: boolean;
  isDefault: boolean;
};

function entryOf(
  id: number,
  account: StoredAccount,
  type: AddressType,
  address: StoredAddress,
): StoredAddressEntry {
  return {
    id,
    accountId: account.id,
    addressType: type,
    accountName: address.accountName,
    contactPerson: address.contactPerson,
    street: address.street,
    postOfficeBox: address.postOfficeBox,
    postalCode: address.postalCode,
    city: address.city,
    state: address.state,
    region: address.region,
    description: address.description,
    countryCode: address.countryCode,
    locale: address.locale,
    phone: null,
    isCountryShown: address.isCountryShown,
    isDefault: true,
  };
}

/** Each account's billing address, and its shipping address when it has one, as defaults. */
function addressSeed(): StoredAddressEntry[] {
  const result: StoredAddressEntry[] = [];
  for (const account of liveAccounts()) {
    if (account.billingAddress)
      result.push(entryOf(result.length + 1, account, "billing", account.billingAddress));
    if (account.shippingAddress)
      result.push(entryOf(result.length + 1, account, "shipping", account.shippingAddress));
  }
  return result;
}

let entries: StoredAddressEntry[] | null = null;
let nextId = 5000;
const book = () => (entries ??= addressSeed());

export function resetAccountAddresses(): void {
  entries = null;
  nextId = 5000;
}

const looseText = z
  .unknown()
  .optional()
  .transform((value) => (typeof value === "string" && value.trim() !== "" ? value.trim() : null));
const looseFlag = z
  .unknown()
  .optional()
  .transform((value) => value === true);
const addressBody = z.object({
  addressType: z.unknown().optional(),
  accountName: looseText,
  contactPerson: looseText,
  street: looseText,
  postOfficeBox: looseText,
  postalCode: looseText,
  city: looseText,
  state: looseText,
  region: looseText,
  description: looseText,
  countryCode: looseText,
  locale: looseText,
  phone: looseText,
  isCountryShown: looseFlag,
  isDefault: looseFlag,
});
type AddressBody = z.output<typeof addressBody>;
const knownCountries = new Set(accountFormOptions.countries.map((option) => option.value));

function addressErrors(body: AddressBody): Record<string, string> {
  const errors: Record<string, string> = {};
  if (!(addressTypes as readonly unknown[]).includes(body.addressType)) errors.addressType = "Choose a type.";
  if (body.countryCode === null || !knownCountries.has(body.countryCode))
    errors.countryCode = "Choose a country from the list.";
  if (body.street === null && body.city === null) errors.street = "Enter a street or a city.";
  return errors;
}

/** Makes one entry the only default of its type. */
function makeDefault(entry: StoredAddressEntry): void {
  for (const other of book()) {
    if (other.accountId === entry.accountId && other.addressType === entry.addressType)
      other.isDefault = false;
  }
  entry.isDefault = true;
}

function liveAccount(context: RequestContext): StoredAccount | undefined {
  if (requireUser(context) === null) return undefined;
  const account = findAccount(Number(context.params.id));
  if (!account || account.deleted) {
    sendError(context.response, 404, "Account not found.");
    return undefined;
  }
  return account;
}

function entryOfRequest(context: RequestContext, account: StoredAccount): StoredAddressEntry | undefined {
  const entry = book().find(
    (candidate) => candidate.accountId === account.id && candidate.id === Number(context.params.addressId),
  );
  if (!entry) sendError(context.response, 404, "Address not found.");
  return entry;
}

async function readAddress(context: RequestContext): Promise<AddressBody | null> {
  const body = await readBody(context.request, addressBody);
  const errors = addressErrors(body);
  if (Object.keys(errors).length === 0) return body;
  sendJson(context.response, 422, { message: "Please correct the highlighted fields.", errors });
  return null;
}

function fieldsOf(body: AddressBody) {
  const { isDefault: _isDefault, ...fields } = body;
  return { ...fields, addressType: body.addressType as AddressType };
}

export const accountAddressRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/accounts/:id/addresses",
    handler: (context) => {
      const account = liveAccount(context);
      if (!account) return;
      sendJson(context.response, 200, {
        addresses: book()
          .filter((entry) => entry.accountId === account.id)
          .map(({ accountId: _accountId, ...entry }) => entry),
        permissions: { canModify: true },
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/accounts/:id/addresses",
    handler: async (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const body = await readAddress(context);
      if (body === null) return;
      const created: StoredAddressEntry = {
        id: ++nextId,
        accountId: account.id,
        ...fieldsOf(body),
        isDefault: false,
      };
      book().push(created);
      const hasDefault = book().some(
        (entry) =>
          entry.accountId === account.id && entry.addressType === created.addressType && entry.isDefault,
      );
      if (body.isDefault || !hasDefault) makeDefault(created);
      sendJson(context.response, 201, { id: created.id });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/accounts/:id/addresses/:addressId",
    handler: async (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const entry = entryOfRequest(context, account);
      if (!entry) return;
      const body = await readAddress(context);
      if (body === null) return;
      Object.assign(entry, fieldsOf(body));
      if (body.isDefault) makeDefault(entry);
      sendJson(context.response, 200, { id: entry.id });
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/accounts/:id/addresses/:addressId",
    handler: (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const entry = entryOfRequest(context, account);
      if (!entry) return;
      entries = book().filter((candidate) => candidate !== entry);
      sendJson(context.response, 200, { success: true });
    },
  },
  {
    method: "PATCH",
    path: "/api/v1/accounts/:id/addresses/:addressId/set-default",
    handler: (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const entry = entryOfRequest(context, account);
      if (!entry) return;
      makeDefault(entry);
      sendJson(context.response, 200, { success: true });
    },
  },
];
