export type ResetTable = { table: string; rows: number };

/** How many tables the reset plan names before it stops. */
export const RESET_PLAN_SHOWN = 6;

/** The tables the reset warning lists: the first six of the plan. */
export const shownResetTables = (tables: readonly ResetTable[]): ResetTable[] =>
  tables.slice(0, RESET_PLAN_SHOWN);

/** A count with the browser's thousands separators. */
export const formatCount = (count: number): string => count.toLocaleString();

/** A verification code as typed or pasted: blanks at either end removed. */
export const cleanCode = (typed: string): string => typed.trim();
