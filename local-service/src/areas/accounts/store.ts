import { account, accountSeed, type StoredAccount } from "./seed.js";
export { accountOwners } from "./seed.js";
export type { StoredAccount, StoredAddress } from "./seed.js";
export {
  emptyDefaults,
  emptyPurchaseOrder,
  emptySide,
  emptyTaxProfile,
  maskTin,
  settingsState,
} from "./settingsStore.js";
export type { CustomField, DocumentDefaults, SideSettings, TaxProfile } from "./settingsStore.js";

// The accounts of the demo company, shared with the areas that read or change them.
let accounts: StoredAccount[] = accountSeed();
let nextId = 100;

export function resetAccounts(): void {
  accounts = accountSeed();
  nextId = 100;
}

/** An account by id, also one in the recycle bin (documents keep pointing at it). */
export function findAccount(id: number): StoredAccount | undefined {
  return accounts.find((account) => account.id === id);
}

/** The accounts not in the recycle bin. */
export function liveAccounts(): StoredAccount[] {
  return accounts.filter((account) => !account.deleted);
}

/** Letters and digits of a tax number in capitals: how two spellings of one number compare. */
export function taxNumberKey(text: string): string {
  return text.toUpperCase().replace(/[^0-9A-Z]/g, "");
}

/** The first account of a type whose tax number reads the same. */
export function findByTaxNumber(taxNumber: string, type: "customer" | "supplier"): StoredAccount | undefined {
  const key = taxNumberKey(taxNumber);
  if (key === "") return undefined;
  return liveAccounts().find(
    (account) =>
      (type === "supplier" ? account.isSupplier : account.isCustomer) &&
      account.taxNumber !== null &&
      taxNumberKey(account.taxNumber) === key,
  );
}

export function addAccount(
  fields: Partial<Omit<StoredAccount, "id" | "accountNumber" | "credit" | "deleted">> &
    Pick<StoredAccount, "companyName">,
): StoredAccount {
  const id = ++nextId;
  const created = account({
    ...fields,
    id,
    accountNumber: `${fields.isCustomer === false ? "S" : "C"}-${String(id).padStart(4, "0")}`,
  });
  accounts.push(created);
  return created;
}

/** Replaces the editable fields of an account; the id, credit and bin state stay. */
export function replaceAccount(
  id: number,
  fields: Omit<StoredAccount, "id" | "credit" | "deleted" | "peppolIdentifier">,
): StoredAccount | undefined {
  const found = findAccount(id);
  if (!found || found.deleted) return undefined;
  Object.assign(found, fields);
  return found;
}

/** Moves an account into the recycle bin or back; false when there is no such account. */
export function setAccountDeleted(id: number, deleted: boolean): boolean {
  const found = findAccount(id);
  if (!found) return false;
  found.deleted = deleted;
  return true;
}

/** Takes up to `amount` of an account's on-account credit; answers what was taken. */
export function takeCredit(id: number, amount: number): number {
  const account = findAccount(id);
  if (!account) return 0;
  const taken = Math.max(0, Math.min(account.credit, amount));
  account.credit = Math.round((account.credit - taken) * 100) / 100;
  return taken;
}

/** Accounts of a type whose name or account number holds the text, in name order. */
export function searchAccounts(
  query: string,
  type: "customer" | "supplier" | "all",
  limit: number,
): StoredAccount[] {
  const key = query.trim().toLowerCase();
  return liveAccounts()
    .filter((account) => type === "all" || (type === "supplier" ? account.isSupplier : account.isCustomer))
    .filter(
      (account) =>
        key === "" ||
        account.companyName.toLowerCase().includes(key) ||
        (account.accountNumber?.toLowerCase().includes(key) ?? false),
    )
    .sort((a, b) => a.companyName.localeCompare(b.companyName))
    .slice(0, limit);
}
