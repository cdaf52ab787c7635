import { useQuery } from "@tanstack/react-query";
import { Link, useParams } from "@tanstack/react-router";
import { lazy, Suspense } from "react";
import { useTranslation } from "react-i18next";
import { PartBoundary } from "../../foundation/ui/PartBoundary";
import { documentDesignEditorConfigQuery } from "../api/documentDesigns";
import "./designerHost.css";

const DocumentCanvas = lazy(() => import("../documentCanvas/DocumentCanvas"));

function Waiting({ text }: { text: string }) {
  return (
    <div className="d-flex flex-column align-items-center justify-content-center gap-2 text-body-secondary qv-editor-waiting">
      <span className="spinner-border" aria-hidden="true" />
      <span>{text}</span>
    </div>
  );
}

/** The editor page of one document design: loads its editor data and shows the layout. */
export function DocumentDesignerHost() {
  const { t } = useTranslation();
  const { id } = useParams({ from: "/settings/document-design-editor/$id" });
  const config = useQuery(documentDesignEditorConfigQuery(id));

  if (config.isPending) return <Waiting text={t("label.loading_design_editor", "Loading the design…")} />;
  if (config.isError) {
    return (
      <div className="container-fluid py-3">
        <div className="alert alert-danger" role="alert">
          {`Failed to load editor: ${config.error.message}`}
        </div>
        <Link to="/settings/document-designs" className="btn btn-outline-secondary">
          {t("label.back_to_designs", "Back to designs")}
        </Link>
      </div>
    );
  }
  return (
    <div className="qv-editor-shell">
      <div className="qv-editor-body">
        <PartBoundary>
          <Suspense fallback={<Waiting text={t("label.loading_editor", "Loading editor…")} />}>
            <DocumentCanvas designerData={config.data} />
          </Suspense>
        </PartBoundary>
      </div>
    </div>
  );
}
