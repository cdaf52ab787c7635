import { useQuery, useQueryClient } from "@tanstack/react-query";
import { Link, useParams } from "@tanstack/react-router";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { isDesktopShell } from "../../foundation/desktop/shellDetection";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { openSafeLink } from "../../foundation/safety/openSafeLink";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { FormSection } from "../../foundation/ui/FormSection";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { extensionsQueryKey, useExtensions } from "../../foundation/ui/useExtensions";
import {
  connectorKey,
  connectorQuery,
  disconnectConnector,
  oauthUrl,
  saveConnector,
  startSync,
  testConnection,
} from "../api/integrations";
import { connectorSyncActions, connectorTiles, isProviderAddress } from "../model/connectorForm";
import { ConnectionFields, SettingsFields, WebhookFields } from "./ConnectorFields";
import { useOnePress } from "../../foundation/actions/useOnePress";

/** One integration connector: active flag, connection, webhooks, synchronisations and settings. */
export function IntegrationConnectorForm() {
  const { t } = useTranslation();
  const { type } = useParams({ from: "/settings/integrations/$type" });
  const flash = useFlash();
  const confirm = useConfirm();
  const queryClient = useQueryClient();
  const { term } = useTaxTerm();
  const connector = useQuery(connectorQuery(type));
  const extension = useExtensions({ select: (list) => list.find((entry) => entry.integrationType === type) });
  usePageTitle(extension.data?.label ?? `${type} ${t("label.settings_lower", { defaultValue: "settings" })}`);
  const savePress = useOnePress();
  const syncPress = useOnePress();
  const testPress = useOnePress();
  const [edits, setEdits] = useState<Record<string, unknown>>({});
  const [active, setActive] = useState<boolean | null>(null);
  const changes = useUnsavedChanges();
  const [saving, setSaving] = useState(false);
  const [saveNotice, setSaveNotice] = useState<{ ok: boolean; text: string } | null>(null);
  const [syncing, setSyncing] = useState<string | null>(null);
  const [syncNotice, setSyncNotice] = useState<{ ok: boolean; text: string } | null>(null);
  const reload = () => queryClient.invalidateQueries({ queryKey: connectorKey(type) });

  // In the desktop app the provider opens in the system browser; the connector reloads on return.
  useEffect(() => {
    if (!isDesktopShell()) return undefined;
    const onFocus = () => void queryClient.invalidateQueries({ queryKey: connectorKey(type) });
    window.addEventListener("focus", onFocus);
    return () => window.removeEventListener("focus", onFocus);
  }, [queryClient, type]);

  if (connector.error) return <Alert tone="error">{connector.error.message || "Failed to load"}</Alert>;
  if (!connector.data) return <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  const data = connector.data;
  const config = { ...data.config, ...edits };
  const isActive = active ?? data.isActive;
  const tiles = connectorTiles({ ...data, config: data.config, isActive: data.isActive });
  const set = (key: string, value: unknown) => {
    setEdits((current) => ({ ...current, [key]: value }));
    changes.changed();
  };

  const save = () =>
    savePress.run(async () => {
      setSaving(true);
      setSaveNotice(null);
      try {
        await saveConnector(type, isActive, config);
        setSaveNotice({
          ok: true,
          text: t("label.settings_saved_successfully", { defaultValue: "Settings saved successfully." }),
        });
        changes.saved();
        setEdits({});
        setActive(null);
        await Promise.all([reload(), queryClient.invalidateQueries({ queryKey: extensionsQueryKey })]);
      } catch (error) {
        setSaveNotice({ ok: false, text: (error instanceof Error && error.message) || "Save failed" });
      } finally {
        setSaving(false);
      }
    });
  const sync = (action: string) =>
    syncPress.run(async () => {
      setSyncing(action);
      setSyncNotice(null);
      try {
        const message = await startSync(type, action);
        setSyncNotice({
          ok: true,
          text: message || t("label.sync_started", { defaultValue: "Sync started." }),
        });
        await reload();
      } catch (error) {
        setSyncNotice({ ok: false, text: error instanceof Error ? error.message : String(error) });
      } finally {
        setSyncing(null);
      }
    });
  const connect = async () => {
    try {
      const { url } = await oauthUrl(type);
      if (isDesktopShell()) {
        if (!(await openSafeLink(url, { schemes: ["https", "http"] })))
          throw new Error(
            t("label.provider_page_not_opened", {
              defaultValue: "The provider's page could not be opened in your browser.",
            }),
          );
      } else if (isProviderAddress(url)) window.location.assign(url);
      else
        throw new Error(
          t("label.provider_address_refused", {
            defaultValue: "The provider's address is not a secure one.",
          }),
        );
    } catch (error) {
      flash.error("connector_oauth_failed", "{{message}}", {
        message: error instanceof Error ? error.message : "",
      });
    }
  };
  const test = () =>
    testPress.run(async () => {
      try {
        const answer = await testConnection(type);
        if (answer.status === true)
          flash.success("connector_test_ok", "{{message}}", {
            message: answer.message || t("label.connection_ok", { defaultValue: "Connection works." }),
          });
        else
          flash.error("connector_test_failed", "{{message}}", {
            message: answer.message || t("label.connection_failed", { defaultValue: "Connection failed." }),
          });
      } catch (error) {
        flash.error("connector_test_failed", "{{message}}", {
          message: error instanceof Error ? error.message : "",
        });
      }
      await reload();
    });
  const disconnect = async () => {
    const yes = await confirm({
      title: t("label.disconnect", { defaultValue: "Disconnect" }),
      body: t("confirm.connector_disconnect", {
        defaultValue:
          "This forgets the stored tokens. It does not revoke access at the provider — remove the app there too if you want the grant gone.",
      }),
      confirmLabel: t("label.disconnect", { defaultValue: "Disconnect" }),
      tone: "danger",
    });
    if (!yes) return;
    try {
      await disconnectConnector(type);
      flash.success(
        "connector_disconnected",
        "Disconnected. The app may still be listed in your provider account until you remove it there.",
      );
      await reload();
    } catch (error) {
      flash.error("connector_disconnect_failed", "{{message}}", {
        message: error instanceof Error ? error.message : "",
      });
    }
  };

  const connectionTile = tiles.connection ? (
    <FormSection tile title={t("label.connection", { defaultValue: "Connection" })}>
      {data.usesOauth ? (
        <div className="d-flex flex-wrap gap-2 mb-3">
          <Button onClick={() => void connect()}>
            {data.isValidated
              ? t("label.reconnect", { defaultValue: "Reconnect" })
              : t("label.connect", { defaultValue: "Connect" })}
          </Button>
          {type === "quickbooks" || type === "zoho_crm" ? (
            <Button variant="secondary" onClick={() => void test()}>
              {t("label.test_connection", { defaultValue: "Test connection" })}
            </Button>
          ) : null}
          {data.isValidated ? (
            <button type="button" className="btn btn-outline-danger" onClick={() => void disconnect()}>
              {t("label.disconnect", { defaultValue: "Disconnect" })}
            </button>
          ) : null}
        </div>
      ) : null}
      <ConnectionFields type={type} config={config} storedSecrets={data.storedSecrets} onChange={set} />
      {type === "pipedrive" ? (
        <Button variant="secondary" onClick={() => void test()}>
          {t("label.test_connection", { defaultValue: "Test connection" })}
        </Button>
      ) : null}
    </FormSection>
  ) : null;
  const webhookTile =
    tiles.webhooks.length > 0 ? (
      <FormSection tile title={t("label.webhooks", { defaultValue: "Webhooks" })}>
        <WebhookFields keys={tiles.webhooks} config={data.config} />
      </FormSection>
    ) : null;
  const syncTile = tiles.sync ? (
    <FormSection tile title={t("label.sync_now", { defaultValue: "Sync now" })}>
      <div className="d-flex flex-wrap gap-2 align-items-center">
        {(connectorSyncActions[type] ?? []).map((entry) => (
          <Button
            key={entry.action}
            variant="secondary"
            size="sm"
            disabled={syncing !== null}
            onClick={() => void sync(entry.action)}
          >
            {t(entry.labelKey, { defaultValue: entry.label })}
          </Button>
        ))}
        {syncNotice ? (
          <span className={syncNotice.ok ? "small text-success" : "small text-danger"} role="status">
            {syncNotice.text}
          </span>
        ) : null}
      </div>
    </FormSection>
  ) : null;
  const moveTile = tiles.move ? (
    <FormSection tile title={t("label.quickbooks_move", { defaultValue: "Move from QuickBooks" })}>
      <p className="small">
        {t("label.quickbooks_move_intro", {
          defaultValue: "Opening balances, open invoices and open bills, at the day you switch.",
        })}
      </p>
      <Link to="/settings/quickbooks-move" className="btn btn-sm btn-primary">
        {t("label.start_the_move", { defaultValue: "Start the move" })}
      </Link>
    </FormSection>
  ) : null;
  const settingsTile = tiles.settings ? (
    <FormSection tile title={t("label.settings", { defaultValue: "Settings" })}>
      <SettingsFields connector={{ ...data, config }} taxWord={term} onChange={set} />
    </FormSection>
  ) : null;

  return (
    <>
      <HeaderActions>
        <Link to="/settings/extensions" className="btn btn-outline-secondary">
          {t("label.back", { defaultValue: "Back" })}
        </Link>
        <Button onClick={() => void save()} disabled={saving}>
          {saving
            ? t("label.saving", { defaultValue: "Saving…" })
            : t("label.save_settings", { defaultValue: "Save settings" })}
        </Button>
      </HeaderActions>
      <div className="d-flex flex-wrap align-items-center gap-2 mb-2">
        <h2 className="h5 mb-0">{extension.data?.label ?? data.label ?? type}</h2>
        {data.isActive && data.isValidated ? (
          <Badge tone="success">{t("label.validated_active", { defaultValue: "Validated & active" })}</Badge>
        ) : null}
      </div>
      {extension.data?.description ? <p className="text-muted">{extension.data.description}</p> : null}
      {saveNotice ? <Alert tone={saveNotice.ok ? "success" : "error"}>{saveNotice.text}</Alert> : null}
      <div className="d-flex flex-wrap align-items-center gap-4 mb-3">
        <Switch
          inline
          label={t("label.active", { defaultValue: "Active" })}
          checked={isActive}
          onChange={(event) => {
            setActive(event.target.checked);
            changes.changed();
          }}
        />
        {data.lastRun ? (
          <span className="small text-muted">
            {t("label.last_run", { defaultValue: "Last run" })}:{" "}
            {data.lastRun.date ? new Date(data.lastRun.date).toLocaleString() : "N/A"} (
            {data.lastRun.status ?? ""})
          </span>
        ) : null}
      </div>
      {tiles.twoColumns ? (
        <div className="row g-3">
          <div className="col-lg-6 d-flex flex-column gap-3">
            {connectionTile}
            {webhookTile}
          </div>
          <div className="col-lg-6 d-flex flex-column gap-3">
            {syncTile}
            {moveTile}
            {settingsTile}
          </div>
        </div>
      ) : (
        <div className="d-flex flex-column gap-3">
          {connectionTile}
          {webhookTile}
          {syncTile}
          {moveTile}
          {settingsTile}
        </div>
      )}
    </>
  );
}
