import { useTranslation } from "react-i18next";
import { Badge } from "../../foundation/ui/Badge";
import type { StatusBadge as Status } from "./model/statusBadges";

export type StatusBadgeProps = { status: Status };

/** A status of an e-mail, attachment or bill as its labelled badge. */
export function StatusBadge({ status }: StatusBadgeProps) {
  const { t } = useTranslation();
  return <Badge tone={status.tone}>{t(status.key, status.text)}</Badge>;
}
