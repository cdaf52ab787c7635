import "./placeholders.scss";
import { useTranslation } from "react-i18next";

/** A grey stand-in of the toolbar, the two header columns and four line rows. */
export function DocumentEditorSkeleton() {
  const { t } = useTranslation();
  return (
    <div
      className="qv-doc-skeleton document-form"
      aria-busy="true"
      aria-label={t("label.loading_document", { defaultValue: "Loading document" })}
    >
      <div className="qv-doc-skeleton__bar placeholder-glow">
        <span className="placeholder col-4" />
      </div>
      <div className="row g-4 placeholder-glow">
        <div className="col-lg-6">
          <span className="placeholder col-12 qv-doc-skeleton__block" />
        </div>
        <div className="col-lg-6">
          <span className="placeholder col-12 qv-doc-skeleton__block" />
        </div>
      </div>
      {[0, 1, 2, 3].map((row) => (
        <div key={row} className="placeholder-glow mt-3">
          <span className="placeholder col-12" />
        </div>
      ))}
    </div>
  );
}
