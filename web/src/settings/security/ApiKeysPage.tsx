import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { SettingsLayout } from "../../foundation/frame/settings/SettingsLayout";
import { usePermissions } from "../../foundation/frame/usePermissions";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { apiKeysQuery, useDeleteApiKey, useRenameApiKey, type ApiKey } from "../api/security";
import { scopeSummary } from "../model/apiKeyScopes";
import { GenerateApiKeyCard } from "./GenerateApiKeyCard";
import { NewApiKeyToken } from "./NewApiKeyToken";

function ScopeCell({ apiKey }: { apiKey: ApiKey }) {
  const { t } = useTranslation();
  const summary = scopeSummary(apiKey);
  if (summary.kind === "unrestricted")
    return (
      <Badge tone="warning">{t("label.key_unrestricted", { defaultValue: "Unrestricted — reissue" })}</Badge>
    );
  if (summary.kind === "none") return <>{t("label.key_no_scopes", { defaultValue: "No access" })}</>;
  return <span className="small">{summary.text}</span>;
}

function KeyRow({ apiKey, inDemo }: { apiKey: ApiKey; inDemo: boolean }) {
  const { t } = useTranslation();
  const flash = useFlash();
  const rename = useRenameApiKey();
  const remove = useDeleteApiKey(inDemo);
  const [editing, setEditing] = useState<string | null>(null);
  const never = t("label.never", { defaultValue: "Never" });

  const saveName = () =>
    rename.mutate(
      { id: apiKey.id, name: editing ?? "" },
      {
        onSuccess: () => {
          setEditing(null);
          flash.success("api_key_update_success", "API key renamed.");
        },
        onError: (error) =>
          flash.toast.error(
            error.message ||
              t("label.could_not_rename_api_key", {
                defaultValue: "Could not rename the API key. Please try again.",
              }),
          ),
      },
    );

  return (
    <tr>
      <td>
        {editing === null ? (
          apiKey.name || "—"
        ) : (
          <div className="d-flex gap-1">
            <input
              className="form-control form-control-sm"
              value={editing}
              placeholder={t("label.key_name", { defaultValue: "Key name" })}
              aria-label={t("label.key_name", { defaultValue: "Key name" })}
              onChange={(event) => setEditing(event.target.value)}
            />
            <Button size="sm" onClick={saveName} disabled={rename.isPending}>
              {t("label.save", { defaultValue: "Save" })}
            </Button>
            <Button size="sm" variant="secondary" onClick={() => setEditing(null)}>
              {t("label.cancel", { defaultValue: "Cancel" })}
            </Button>
          </div>
        )}
      </td>
      <td className="font-monospace small">{apiKey.clientId ?? "—"}</td>
      <td className="font-monospace small">{apiKey.lookupId ?? "—"}</td>
      <td>
        <ScopeCell apiKey={apiKey} />
      </td>
      <td>
        {apiKey.expired ? (
          <Badge tone="error">{t("label.expired", { defaultValue: "Expired" })}</Badge>
        ) : (
          (apiKey.expiresAt ?? never)
        )}
      </td>
      <td>{apiKey.lastUsedAt ?? never}</td>
      <td>{apiKey.createdOn ?? "—"}</td>
      <td className="text-end">
        <RowActionsMenu
          actions={[
            {
              key: "rename",
              label: t("label.rename", { defaultValue: "Rename" }),
              icon: "fa-pen",
              hidden: inDemo,
              onClick: () => setEditing(apiKey.name ?? ""),
            },
            {
              key: "delete",
              label: t("label.delete", { defaultValue: "Delete" }),
              icon: "fa-trash",
              danger: true,
              onClick: () =>
                remove.mutate(apiKey.id, {
                  onSuccess: () => flash.success("api_key_delete_success", "API key deleted."),
                  onError: (error) =>
                    flash.toast.error(
                      error.message ||
                        t("label.could_not_delete_api_key", {
                          defaultValue: "Could not delete the API key. Please try again.",
                        }),
                    ),
                }),
            },
          ]}
        />
      </td>
    </tr>
  );
}

/** The API keys of outside applications, sandbox keys in the shared demo company. */
export function ApiKeysPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.api_keys", { defaultValue: "API Keys" }));
  const { ready, inDemo } = usePermissions();
  const keys = useQuery({ ...apiKeysQuery(inDemo), enabled: ready });
  const [creating, setCreating] = useState(false);
  // The new token lives only here, until "Done".
  const [token, setToken] = useState<string | null>(null);

  let list;
  if (keys.error) list = <Alert tone="error">{keys.error.message}</Alert>;
  else if (!keys.data) list = <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  else if (keys.data.length === 0)
    list = <p className="text-muted">{t("label.no_api_keys_yet", { defaultValue: "No API keys yet." })}</p>;
  else
    list = (
      <div className="table-responsive">
        <table className="table align-middle">
          <thead>
            <tr>
              <th scope="col">{t("label.name", { defaultValue: "Name" })}</th>
              <th scope="col">{t("label.client_id", { defaultValue: "Client ID" })}</th>
              <th scope="col">{t("label.key_id", { defaultValue: "Key ID" })}</th>
              <th scope="col">{t("label.scopes", { defaultValue: "Scopes" })}</th>
              <th scope="col">{t("label.expires", { defaultValue: "Expires" })}</th>
              <th scope="col">{t("label.last_used", { defaultValue: "Last used" })}</th>
              <th scope="col">{t("label.created", { defaultValue: "Created" })}</th>
              <th scope="col" aria-label={t("label.actions", { defaultValue: "Actions" })} />
            </tr>
          </thead>
          <tbody>
            {keys.data.map((apiKey) => (
              <KeyRow key={apiKey.id} apiKey={apiKey} inDemo={inDemo} />
            ))}
          </tbody>
        </table>
      </div>
    );

  return (
    <SettingsLayout>
      <HeaderActions>
        <Button onClick={() => setCreating(true)} disabled={creating}>
          {t("label.generate_key", { defaultValue: "+ Generate key" })}
        </Button>
      </HeaderActions>
      {inDemo ? (
        <Alert tone="info">
          {t("label.api_keys_sandbox", {
            defaultValue:
              "These are sandbox keys: they work only in this shared demo company, which every visitor can see and which is reset every night. Use one to try the public API without touching your own books.",
          })}
        </Alert>
      ) : null}
      <p className="text-muted">
        {t("label.api_keys_allow_external_applications_to_", {
          defaultValue:
            "API keys allow external applications to authenticate with this account. A key is shown once when created and stored only as a hash.",
        })}
      </p>
      {creating ? (
        <GenerateApiKeyCard
          inDemo={inDemo}
          onCancel={() => setCreating(false)}
          onGenerated={(value) => {
            setCreating(false);
            setToken(value);
          }}
        />
      ) : null}
      {token !== null ? <NewApiKeyToken token={token} onDone={() => setToken(null)} /> : null}
      {list}
    </SettingsLayout>
  );
}
