import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { emailDesignQuery, emailEditorConfigQuery } from "../api/emailDesigns";
import { EmailDesigner } from "./EmailDesigner";

export type EmailDesignEditorPageProps = { designId: string };

const designsPath = "/settings/email-designs";

/** The designer page: loads the design and the designer's configuration, then opens the designer. */
export function EmailDesignEditorPage({ designId }: EmailDesignEditorPageProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const design = useQuery(emailDesignQuery(designId));
  const config = useQuery(emailEditorConfigQuery());
  const labels = config.data?.labels ?? {};

  if (design.isPending || config.isPending) {
    return (
      <div className="d-flex align-items-center gap-2 p-4" role="status">
        <span className="spinner-border spinner-border-sm" aria-hidden="true" />
        {labels.loading_editor ?? t("label.loading_editor", "Loading editor…")}
      </div>
    );
  }
  if (design.isError || config.isError) {
    const error = design.error ?? config.error;
    return (
      <div className="p-4">
        <div className="alert alert-danger">{`Failed to load editor: ${error?.message ?? ""}`}</div>
        <button
          type="button"
          className="btn btn-outline-secondary"
          onClick={() => void navigate({ to: designsPath })}
        >
          {labels.back_to_designs ?? t("label.back_to_designs", "Back to designs")}
        </button>
      </div>
    );
  }
  return (
    <EmailDesigner
      key={designId}
      design={design.data}
      config={config.data}
      backUrl={designsPath}
      onNavigate={(href) => void navigate({ to: href })}
      onSavedNew={(id) =>
        window.history.replaceState(window.history.state, "", `/settings/email-design-editor/${String(id)}`)
      }
    />
  );
}
