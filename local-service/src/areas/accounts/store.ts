import { accountSeed, type StoredAccount } from "./seed.js";

// The accounts of the demo company, shared with the areas that read or change them.
let accounts: StoredAccount[] = accountSeed();
let nextId = 100;

export function resetAccounts(): void {
  accounts = accountSeed();
  nextId = 100;
}

export function findAccount(id: number): StoredAccount | undefined {
  return accounts.find((account) => account.id === id);
}

/** Letters and digits of a tax number in capitals: how two spellings of one number compare. */
export function taxNumberKey(text: string): string {
  return text.toUpperCase().replace(/[^0-9A-Z]/g, "");
}

/** The first account of a type whose tax number reads the same. */
export function findByTaxNumber(taxNumber: string, type: "customer" | "supplier"): StoredAccount | undefined {
  const key = taxNumberKey(taxNumber);
  if (key === "") return undefined;
  return accounts.find(
    (account) =>
      (type === "supplier" ? account.isSupplier : account.isCustomer) &&
      account.taxNumber !== null &&
      taxNumberKey(account.taxNumber) === key,
  );
}

export function addAccount(fields: Omit<StoredAccount, "id" | "accountNumber" | "credit">): StoredAccount {
  const id = ++nextId;
  const account: StoredAccount = {
    ...fields,
    id,
    accountNumber: `${fields.isCustomer ? "C" : "S"}-${String(id).padStart(4, "0")}`,
    credit: 0,
  };
  accounts.push(account);
  return account;
}

/** Takes up to `amount` of an account's on-account credit; answers what was taken. */
export function takeCredit(id: number, amount: number): number {
  const account = findAccount(id);
  if (!account) return 0;
  const taken = Math.max(0, Math.min(account.credit, amount));
  account.credit = Math.round((account.credit - taken) * 100) / 100;
  return taken;
}
