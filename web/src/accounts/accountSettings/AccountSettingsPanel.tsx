import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { Alert } from "../../foundation/ui/Badge";
import { Modal } from "../../foundation/ui/Modal";
import { accountSettingsQuery, type SettingsSide } from "../api/accountSettings";
import { DocumentDefaultsMatrix } from "./DocumentDefaultsMatrix";
import { SideSettingsForm } from "./SideSettingsForm";
import { SupplierSettingsCard } from "./SupplierSettingsCard";
import { SupplierTaxProfileCard } from "./SupplierTaxProfileCard";

export type AccountSettingsPanelProps = {
  accountId: string;
  isCustomer: boolean;
  isSupplier: boolean;
  onClose: () => void;
};

/** What new documents for the account start from, per side, in its own dialog. */
export function AccountSettingsPanel({
  accountId,
  isCustomer,
  isSupplier,
  onClose,
}: AccountSettingsPanelProps) {
  const { t } = useTranslation();
  const { regime } = useTaxTerm();
  const [side, setSide] = useState<SettingsSide>(isCustomer ? "customer" : "supplier");
  const settings = useQuery(accountSettingsQuery(accountId, side));

  return (
    <Modal show onHide={onClose} size="xl" title={t("label.account_settings", "Account settings")}>
      <div className="d-flex flex-column gap-3">
        {isSupplier && regime === "sales_us" && <SupplierTaxProfileCard accountId={accountId} />}
        {isCustomer && isSupplier && (
          <div
            className="btn-group align-self-start"
            role="group"
            aria-label={t("label.settings_side", "Side")}
          >
            {(
              [
                ["customer", t("label.customer", "Customer")],
                ["supplier", t("label.supplier", "Supplier")],
              ] as const
            ).map(([value, label]) => (
              <button
                key={value}
                type="button"
                className={`btn btn-sm ${side === value ? "btn-primary" : "btn-outline-primary"}`}
                aria-pressed={side === value}
                onClick={() => setSide(value)}
              >
                {label}
              </button>
            ))}
          </div>
        )}
        {settings.isError ? (
          <Alert tone="error">{settings.error.message}</Alert>
        ) : !settings.data ? (
          <p>{t("label.loading", "Loading…")}</p>
        ) : (
          <SideSettingsForm
            key={`${side}-${settings.dataUpdatedAt}`}
            accountId={accountId}
            side={side}
            answer={settings.data}
          />
        )}
        {side === "customer" ? (
          <DocumentDefaultsMatrix accountId={accountId} />
        ) : (
          <SupplierSettingsCard accountId={accountId} />
        )}
      </div>
    </Modal>
  );
}
