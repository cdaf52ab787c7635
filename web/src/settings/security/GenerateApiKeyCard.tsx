import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useGenerateApiKey } from "../api/security";
import { apiKeyPermissions, apiKeyScopeModules, toggleScope } from "../model/apiKeyScopes";

type Props = { inDemo: boolean; onCancel: () => void; onGenerated: (token: string) => void };

/** The form that generates a key: its name and the scopes, sent in the order they were ticked. */
export function GenerateApiKeyCard({ inDemo, onCancel, onGenerated }: Props) {
  const { t } = useTranslation();
  const flash = useFlash();
  const generate = useGenerateApiKey(inDemo);
  const [name, setName] = useState("");
  const [scopes, setScopes] = useState<string[]>([]);
  const [error, setError] = useState<string | null>(null);
  const permissionLabel = (permission: string) =>
    permission === "VIEW"
      ? t("label.read", { defaultValue: "Read" })
      : t("label.write", { defaultValue: "Write" });

  const submit = () => {
    setError(null);
    generate.mutate(
      { name: name.trim(), scopes },
      {
        onSuccess: ({ token }) => {
          setName("");
          setScopes([]);
          flash.success("api_key_create_success", "API key generated.");
          onGenerated(token);
        },
        onError: (failure) => {
          const message =
            failure.message ||
            t("label.could_not_generate_api_key", {
              defaultValue: "Could not generate the API key. Please try again.",
            });
          setError(message);
          flash.toast.error(message);
        },
      },
    );
  };

  return (
    <Card className="mb-3">
      <div className="row g-2 align-items-end">
        <div className="col-md-6">
          <label className="form-label" htmlFor="api-key-name">
            {t("label.key_name_optional", { defaultValue: "Key name (optional)" })}
          </label>
          <input
            id="api-key-name"
            className="form-control"
            value={name}
            placeholder="Web shop bridge"
            onChange={(event) => setName(event.target.value)}
          />
        </div>
        <div className="col-md-6 d-flex gap-2">
          <Button onClick={submit} disabled={scopes.length === 0 || generate.isPending}>
            {generate.isPending
              ? t("label.generating", { defaultValue: "Generating…" })
              : t("label.generate", { defaultValue: "Generate" })}
          </Button>
          <Button variant="secondary" onClick={onCancel}>
            {t("label.cancel", { defaultValue: "Cancel" })}
          </Button>
        </div>
      </div>
      {error !== null ? <p className="text-danger mt-2 mb-0">{error}</p> : null}
      <h3 className="h6 mt-3">{t("label.key_scopes", { defaultValue: "What may this key do?" })}</h3>
      <p className="small text-muted">
        {t("label.key_scopes_hint", {
          defaultValue:
            "A key can never do more than you can, and only in this company. Grant the least it needs.",
        })}
      </p>
      <div className="row g-1">
        {apiKeyScopeModules.map((module) => (
          <div key={module} className="col-sm-6 col-lg-4 d-flex align-items-center gap-3">
            <span className="flex-grow-1 small fw-semibold">{module}</span>
            {apiKeyPermissions.map((permission) => {
              const scope = `${module}.${permission}`;
              return (
                <label key={scope} className="form-check form-check-inline mb-0">
                  <input
                    type="checkbox"
                    className="form-check-input"
                    checked={scopes.includes(scope)}
                    aria-label={`${module} ${permissionLabel(permission)}`}
                    onChange={(event) =>
                      setScopes((ticked) => toggleScope(ticked, scope, event.target.checked))
                    }
                  />
                  <span className="form-check-label">{permissionLabel(permission)}</span>
                </label>
              );
            })}
          </div>
        ))}
      </div>
    </Card>
  );
}
