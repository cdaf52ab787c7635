/** The cached reads of one bank statement; whatever reconciles one of its lines invalidates both. */
export const bankStatementKeys = {
  overview: (statementId: string) => ["bank-reconciliation-overview", statementId] as const,
  lines: (statementId: string) => ["bank-statement-lines", statementId] as const,
};
