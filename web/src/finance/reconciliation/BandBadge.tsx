import type { TFunction } from "i18next";
import type { ReconciliationBand } from "../model/reconciliationPiles";
import { bandInfo } from "./reconciliationBands";

export type BandBadgeProps = { band: ReconciliationBand; t: TFunction };

/** A pile's icon and title in the pile's colour; drawn in table rows, so it takes the caller's `t`. */
export function BandBadge({ band, t }: BandBadgeProps) {
  const info = bandInfo(band);
  return (
    <span className={`badge bg-${info.tone}-subtle text-${info.tone}-emphasis`}>
      <i className={`fa-solid ${info.icon} me-1`} aria-hidden="true" />
      {t(info.titleKey, info.title)}
    </span>
  );
}
