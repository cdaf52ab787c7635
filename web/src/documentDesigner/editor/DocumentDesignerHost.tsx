import { useQuery } from "@tanstack/react-query";
import { Link, useParams } from "@tanstack/react-router";
import { lazy, Suspense } from "react";
import { useTranslation } from "react-i18next";
import { PartBoundary } from "../../foundation/ui/PartBoundary";
import { documentDesignEditorConfigQuery } from "../api/documentDesigns";
import { useDesignerHostHooks } from "./useDesignerHostHooks";
import "./designerHost.css";

const DocumentDesigner = lazy(() => import("../designer/DocumentDesigner"));

function Waiting({ text }: { text: string }) {
  return (
    <div className="d-flex flex-column align-items-center justify-content-center gap-2 text-body-secondary qv-editor-waiting">
      <span className="spinner-border" aria-hidden="true" />
      <span>{text}</span>
    </div>
  );
}

const doNothing = () => undefined;

/** The editor page of one document design: loads its editor data and the designer. */
export function DocumentDesignerHost() {
  const { t } = useTranslation();
  const { id } = useParams({ from: "/settings/document-design-editor/$id" });
  const config = useQuery(documentDesignEditorConfigQuery(id));
  const { notice, busy, dismiss } = useDesignerHostHooks();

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
      {notice ? (
        <div
          key={notice.serial}
          className={`alert alert-${notice.tone} qv-editor-notice`}
          role={notice.tone === "success" ? "status" : "alert"}
          data-testid="designer-notice"
          onClick={dismiss}
        >
          {notice.text}
        </div>
      ) : null}
      {busy > 0 ? (
        <div className="qv-busy-veil" data-testid="designer-busy" aria-busy="true">
          <span className="spinner-border text-primary" aria-hidden="true" />
        </div>
      ) : null}
      <div className="qv-editor-body">
        <PartBoundary>
          <Suspense fallback={<Waiting text={t("label.loading_editor", "Loading editor…")} />}>
            <DocumentDesigner designerData={config.data} isTemplateDesigner onReady={doNothing} />
          </Suspense>
        </PartBoundary>
      </div>
    </div>
  );
}
