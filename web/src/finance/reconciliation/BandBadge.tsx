import { useTranslation } from "react-i18next";
import type { ReconciliationBand } from "../model/reconciliationPiles";
import { bandInfo } from "./reconciliationBands";

export type BandBadgeProps = { band: ReconciliationBand };

/** A pile's icon and title in the pile's colour. */
export function BandBadge({ band }: BandBadgeProps) {
  const { t } = useTranslation();
  const info = bandInfo(band);
  return (
    <span className={`badge bg-${info.tone}-subtle text-${info.tone}-emphasis`}>
      <i className={`fa-solid ${info.icon} me-1`} aria-hidden="true" />
      {t(info.titleKey, info.title)}
    </span>
  );
}
