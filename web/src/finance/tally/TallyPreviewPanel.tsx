import { useTranslation } from "react-i18next";
import { Button } from "../../foundation/ui/Button";
import type { TallyPreview } from "./api/tally";

export type TallyPreviewPanelProps = {
  preview: TallyPreview;
  busy: boolean;
  onImport: () => void;
};

/** What a company's ledgers would bring across, and what would need the user's decision. */
export function TallyPreviewPanel({ preview, busy, onImport }: TallyPreviewPanelProps) {
  const { t } = useTranslation();
  if (preview.isEmpty) {
    return (
      <p className="mt-3 mb-0 text-muted">
        {t("label.tally_no_ledgers", "That company has no ledgers to import.")}
      </p>
    );
  }
  return (
    <section className="mt-3" aria-labelledby="tally-preview">
      <h3 id="tally-preview" className="h6">
        {t("label.what_would_import", "What would import")}
        {" — "}
        {preview.company}
      </h3>
      <p className="mb-1">
        <strong>{preview.mappable}</strong>{" "}
        {t("label.tally_mappable", "accounts map onto your chart of accounts automatically.")}
      </p>
      {preview.reservedSkipped > 0 && (
        <p className="mb-1">
          <strong>{preview.reservedSkipped}</strong>{" "}
          {t("label.tally_reserved_skipped", "of Tally’s own built-in accounts would be skipped.")}
        </p>
      )}
      {preview.undecidable > 0 && (
        <div className="alert alert-warning my-2" role="alert">
          <strong>{preview.undecidable}</strong>{" "}
          {t(
            "label.tally_undecidable",
            "accounts sit under groups you created in Tally. We cannot tell what those mean, so they would need you to say before anything is imported:",
          )}
          <ul className="mb-0">
            {preview.undecidableGroups.map((group) => (
              <li key={group.group}>{`${group.group} (${group.ledgers})`}</li>
            ))}
          </ul>
        </div>
      )}
      {preview.sampleNames.length > 0 && (
        <p className="mb-1">
          {t("label.for_example", "For example")}
          {": "}
          {preview.sampleNames.join(", ")}
        </p>
      )}
      <p className="small text-muted">
        {t(
          "paragraph.tally_import_note",
          "Importing brings in customers and suppliers only. The other accounts are listed so you can see what would come across; nothing is written until you import.",
        )}
      </p>
      <Button disabled={busy} onClick={onImport}>
        {t("label.import_customers_and_suppliers", "Import customers and suppliers")}
      </Button>
    </section>
  );
}
