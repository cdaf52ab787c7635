import type { ReconciliationBand } from "../model/reconciliationPiles";

export type BandInfo = {
  key: ReconciliationBand;
  titleKey: string;
  title: string;
  hintKey: string;
  hint: string;
  icon: string;
  /** The toolkit colour of the band: its subtle background and emphasis text. */
  tone: "secondary" | "success" | "warning";
};

/** The piles of a statement's lines, in order, as the statement page and the transactions list show them. */
export const reconciliationBands: readonly BandInfo[] = [
  {
    key: "all",
    titleKey: "label.recon_band_all",
    title: "All transactions",
    hintKey: "label.recon_band_all_hint",
    hint: "Every transaction in the order the bank recorded it.",
    icon: "fa-list",
    tone: "secondary",
  },
  {
    key: "ready",
    titleKey: "label.recon_band_ready",
    title: "Ready to match",
    hintKey: "label.recon_band_ready_hint",
    hint: "We know the household and which invoices this pays.",
    icon: "fa-circle-check",
    tone: "success",
  },
  {
    key: "suggested",
    titleKey: "label.recon_band_suggested",
    title: "Worth a look",
    hintKey: "label.recon_band_suggested_hint",
    hint: "We have something to go on, but not enough to book it for you.",
    icon: "fa-circle-question",
    tone: "warning",
  },
  {
    key: "review",
    titleKey: "label.recon_band_review",
    title: "Needs you",
    hintKey: "label.recon_band_review_hint",
    hint: "Nothing on the statement tells us whose money this is.",
    icon: "fa-circle-exclamation",
    tone: "secondary",
  },
  {
    key: "matched",
    titleKey: "label.recon_band_matched",
    title: "Already reconciled",
    hintKey: "label.recon_band_matched_hint",
    hint: "Booked. Nothing to do.",
    icon: "fa-lock",
    tone: "secondary",
  },
];

export function bandInfo(key: ReconciliationBand): BandInfo {
  return reconciliationBands.find((band) => band.key === key) ?? (reconciliationBands[0] as BandInfo);
}
