import { useTranslation } from "react-i18next";
import { Badge } from "../../foundation/ui/Badge";
import type { EntryKind } from "./gstModel";

export type Gstr2bEntryBadgesProps = {
  kind: EntryKind;
  amendsNumber?: string | null;
  itcAvailable?: boolean;
  reverseCharge?: boolean;
};

/** The badges after a filed entry's number: its kind, what it amends, no ITC and reverse charge. */
export function Gstr2bEntryBadges({
  kind,
  amendsNumber,
  itcAvailable = true,
  reverseCharge = false,
}: Gstr2bEntryBadgesProps) {
  const { t } = useTranslation();
  return (
    <>
      {kind === "credit" && <Badge className="ms-1">{t("label.credit_note_lower", "credit note")}</Badge>}
      {kind === "debit" && <Badge className="ms-1">{t("label.debit_note_lower", "debit note")}</Badge>}
      {kind === "import" && <Badge className="ms-1">{t("label.bill_of_entry", "bill of entry")}</Badge>}
      {amendsNumber && (
        <Badge tone="info" className="ms-1">
          {t("label.amends_number", { number: amendsNumber, defaultValue: "amends {{number}}" })}
        </Badge>
      )}
      {!itcAvailable && (
        <Badge tone="warning" className="ms-1">
          {t("label.no_itc", "no ITC")}
        </Badge>
      )}
      {reverseCharge && (
        <Badge tone="primary" className="ms-1">
          {t("label.rcm", "RCM")}
        </Badge>
      )}
    </>
  );
}
