import { useTranslation } from "react-i18next";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { Badge } from "../../foundation/ui/Badge";
import type { EWayBillTrip } from "../api/eWayBills";

export type EWayBillValidityBadgeProps = { bill: Pick<EWayBillTrip, "validity" | "ewbValidUpto"> };

/** How long the portal's e-way bill of a trip stays valid, as the service rated it. */
export function EWayBillValidityBadge({ bill }: EWayBillValidityBadgeProps) {
  const { t } = useTranslation();
  const when = formatDateTime(bill.ewbValidUpto);
  switch (bill.validity) {
    case "expired":
      return <Badge tone="error">{t("label.ewb_expired", "Expired")}</Badge>;
    case "expiring":
      return (
        <Badge tone="warning">
          {t("label.ewb_expiring", "Expires {{when}} — extend it on the portal", { when })}
        </Badge>
      );
    case "valid":
      return (
        <span className="text-body-secondary">
          {t("label.ewb_valid_until", "valid until {{when}}", { when })}
        </span>
      );
    default:
      return null;
  }
}
