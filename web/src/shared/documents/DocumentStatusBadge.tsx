import {
  documentActionStatusCodes,
  documentStatusCodes,
  documentStatusTones,
  paymentStatusCodes,
  type StatusCode,
} from "./documentStatus";

type CodeBadgeProps = { code: number; table: StatusCode[] };

function CodeBadge({ code, table }: CodeBadgeProps) {
  const row = table.find((entry) => entry.code === code);
  if (!row) return <span className="badge bg-light text-dark">#{code}</span>;
  return <span className={`badge ${documentStatusTones[row.tone]}`}>{row.label}</span>;
}

function NoStatus() {
  return <span className="text-muted">—</span>;
}

export type DocumentStatusBadgeProps = {
  status: number | null | undefined;
  actionStatus?: number | null;
  /** The code tables with their labels, when a list has made them once for all its rows. */
  statusCodes?: StatusCode[];
  actionCodes?: StatusCode[];
};

/** The action status when it is one, else the document status. */
export function DocumentStatusBadge({
  status,
  actionStatus,
  statusCodes,
  actionCodes = documentActionStatusCodes(),
}: DocumentStatusBadgeProps) {
  if (
    actionStatus !== null &&
    actionStatus !== undefined &&
    actionCodes.some((row) => row.code === actionStatus)
  ) {
    return <CodeBadge code={actionStatus} table={actionCodes} />;
  }
  if (status === null || status === undefined) return <NoStatus />;
  return <CodeBadge code={status} table={statusCodes ?? documentStatusCodes()} />;
}

export type PaymentStatusBadgeProps = { status: number | null | undefined; codes?: StatusCode[] };

export function PaymentStatusBadge({ status, codes }: PaymentStatusBadgeProps) {
  if (status === null || status === undefined) return <NoStatus />;
  return <CodeBadge code={status} table={codes ?? paymentStatusCodes()} />;
}
