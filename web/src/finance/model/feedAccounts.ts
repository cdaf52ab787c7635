/** What the service is told about one of a bank's accounts. */
export type FeedMapping = { bankAccountId: string | null; createBankAccount: boolean; ignore: boolean };

/** The choices of the "Where do its transactions go?" select besides the company's own accounts. */
export const createNewChoice = "create-new";
export const ignoreChoice = "do-not-bring-in";

type MappedAccount = { ignored: boolean; bankAccountId: string | null };

/** Neither left out nor given a company bank account: nothing syncs until it is decided. */
export function isUndecided(account: MappedAccount): boolean {
  return !account.ignored && account.bankAccountId === null;
}

/** The select's value: the do-not-bring-in choice when ignored, else the mapped account, else none. */
export function feedAccountChoice(account: MappedAccount): string | null {
  if (account.ignored) return ignoreChoice;
  return account.bankAccountId;
}

/** The mapping a choice sends: exactly one of the three is set, the other two null or false. */
export function mappingOf(choice: string): FeedMapping {
  if (choice === createNewChoice) return { bankAccountId: null, createBankAccount: true, ignore: false };
  if (choice === ignoreChoice) return { bankAccountId: null, createBankAccount: false, ignore: true };
  return { bankAccountId: choice, createBankAccount: false, ignore: false };
}
