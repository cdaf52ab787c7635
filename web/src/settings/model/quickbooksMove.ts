export type MoveAccount = {
  qbAccountId: string;
  movesAsOpenItems: boolean;
  targetAccountId: string | null;
};

const pad = (value: number) => String(value).padStart(2, "0");

/** The last day of the month before `today`, in the local calendar, as YYYY-MM-DD. */
export function defaultCutoverDate(today: Date = new Date()): string {
  const last = new Date(today.getFullYear(), today.getMonth(), 0);
  return `${String(last.getFullYear())}-${pad(last.getMonth() + 1)}-${pad(last.getDate())}`;
}

/** The account map a preview implies: each account that does not move as open items and has a target. */
export function accountMapOf(accounts: readonly MoveAccount[]): Record<string, string> {
  const map: Record<string, string> = {};
  for (const account of accounts)
    if (!account.movesAsOpenItems && account.targetAccountId)
      map[account.qbAccountId] = account.targetAccountId;
  return map;
}

/** Whether a chosen target differs from the preview's (a cleared choice is the empty text). */
export function mapDiffersFromPreview(
  accounts: readonly MoveAccount[],
  map: Record<string, string>,
): boolean {
  return accounts.some(
    (account) =>
      !account.movesAsOpenItems && (map[account.qbAccountId] ?? "") !== (account.targetAccountId ?? ""),
  );
}

/** Whether "Move my books" may be pressed. */
export const canMoveBooks = (
  canMove: boolean,
  accounts: readonly MoveAccount[],
  map: Record<string, string>,
) => canMove && !mapDiffersFromPreview(accounts, map);
