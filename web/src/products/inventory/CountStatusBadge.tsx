import { useTranslation } from "react-i18next";
import { Badge } from "../../foundation/ui/Badge";
import { countStatusBadge } from "./countStatus";

export type CountStatusBadgeProps = { status: string };

export function CountStatusBadge({ status }: CountStatusBadgeProps) {
  const { t } = useTranslation();
  const badge = countStatusBadge(status);
  return <Badge tone={badge.tone}>{badge.key === null ? badge.label : t(badge.key, badge.label)}</Badge>;
}
