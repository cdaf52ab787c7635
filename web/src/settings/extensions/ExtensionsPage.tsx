import { Link, useNavigate } from "@tanstack/react-router";
import { Fragment, useState } from "react";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { useExtensions, type Extension } from "../../foundation/ui/useExtensions";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { QueryView } from "../../foundation/ui/QueryView";
import { useToggleExtension } from "../api/extensions";
import { ExtensionCard } from "./ExtensionCard";

/** The switchboard of the company's optional modules and outside integrations. */
export function ExtensionsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.extensions", { defaultValue: "Extensions" }));
  const navigate = useNavigate();
  const extensions = useExtensions();
  const toggle = useToggleExtension();
  const [running, setRunning] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);

  const onToggle = async (extension: Extension, state: boolean) => {
    setRunning(true);
    try {
      setFailure(await toggle(extension, state));
    } finally {
      setRunning(false);
    }
  };

  return (
    <QueryView query={extensions}>
      {(list) => {
        const activeCount = list.filter((extension) => extension.isActive).length;
        const rule = activeCount > 0 && activeCount < list.length;
        return (
          <>
            {failure !== null ? <Alert tone="error">{failure}</Alert> : null}
            <div className="row row-cols-2 row-cols-md-3 row-cols-xl-4 row-cols-xxl-6 g-3">
              {list.map((extension, index) => (
                <Fragment key={extension.integrationType}>
                  {rule && index === activeCount ? <hr className="w-100 my-2" /> : null}
                  <div className="col">
                    <ExtensionCard
                      extension={extension}
                      disabled={running}
                      onToggle={(state) => void onToggle(extension, state)}
                    />
                  </div>
                </Fragment>
              ))}
            </div>
            <div className="border rounded p-3 mt-4 d-flex flex-wrap align-items-center gap-3">
              <div className="flex-grow-1">
                <div className="fw-semibold">
                  {t("label.extension_missing_title", { defaultValue: "Missing something?" })}
                </div>
                <div className="small text-muted">
                  {t("label.extension_missing_text", {
                    defaultValue:
                      "Tell us which tool you would like to connect, or what you need built for your business. We read every request.",
                  })}
                </div>
              </div>
              <Button
                variant="secondary"
                onClick={() =>
                  void navigate({
                    to: "/feature-request",
                    search: {
                      subject: t("label.extension_request_subject", { defaultValue: "Extension request" }),
                    },
                  })
                }
              >
                {t("label.extension_request_link", { defaultValue: "Request an extension" })}
              </Button>
            </div>
            <p className="small text-muted mt-3 mb-0">
              <Link to="/settings/integration-logs">
                {t("label.integration_logs", { defaultValue: "Integration logs" })}
              </Link>
            </p>
          </>
        );
      }}
    </QueryView>
  );
}
