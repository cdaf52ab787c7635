import { useTranslation } from "react-i18next";
import { Badge } from "../../foundation/ui/Badge";

export type ApprovalStatusBadgeProps = { status: string | null; emptyLabel?: string };

/** An approval's status: in progress amber, approved green, disapproved red, another value grey. */
export function ApprovalStatusBadge({ status, emptyLabel }: ApprovalStatusBadgeProps) {
  const { t } = useTranslation();
  if (status === null || status === "")
    return emptyLabel === undefined ? <>—</> : <Badge>{emptyLabel}</Badge>;
  if (status === "in_progress")
    return (
      <Badge tone="warning" className="text-dark">
        {t("label.approval_status.in_progress", "In progress")}
      </Badge>
    );
  if (status === "approved")
    return <Badge tone="success">{t("label.approval_status.approved", "Approved")}</Badge>;
  if (status === "disapproved")
    return <Badge tone="error">{t("label.approval_status.disapproved", "Disapproved")}</Badge>;
  return <Badge>{status}</Badge>;
}
