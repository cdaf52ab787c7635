/** The types the select offers: the answer's, else the usual ones. */
export function connectorTypes(answered: readonly string[] | undefined): string[] {
  return answered !== undefined && answered.length > 0
    ? [...answered]
    : ["all", "jira", "woo_commerce", "peppol"];
}

/** A type as the select shows it: "all" as "All integrations", underscores as blanks. */
export const connectorTypeLabel = (type: string) =>
  type === "all" ? "All integrations" : type.replace(/_/g, " ");

const statusTones: Record<string, string> = {
  done: "text-bg-success",
  error: "text-bg-danger",
  running: "text-bg-primary",
  warning: "text-bg-warning",
  queued: "text-bg-secondary",
};

/** The badge class of a run's status; light for another or none. */
export const runStatusClass = (status: string | null | undefined) =>
  (status ? statusTones[status] : undefined) ?? "text-bg-light";

/** A count where 0 means nothing happened: "—" then. */
export const countOrDash = (value: unknown) => {
  const number = Number(value ?? 0);
  return Number.isFinite(number) && number !== 0 ? String(number) : "—";
};
