import { keepPreviousData, useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { FormField } from "../../foundation/ui/FormField";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useDebouncedValue } from "../../foundation/ui/useDebouncedValue";
import { accountPickerQuery, useLinkContact, type AccountPickerType } from "../api/contacts";
import { linkFailureMessage, relationRoleOptions } from "./relationRoles";

export type LinkAccountDialogProps = {
  contactId: string;
  /** The accounts already in the panel: never offered. */
  linkedAccountIds: ReadonlySet<string>;
  onClose: () => void;
};

/** Links a contact to one more account, with an optional role. */
export function LinkAccountDialog({ contactId, linkedAccountIds, onClose }: LinkAccountDialogProps) {
  const { t } = useTranslation();
  const [text, setText] = useState("");
  const [type, setType] = useState<AccountPickerType>("all");
  const [role, setRole] = useState("");
  const [chosen, setChosen] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const waited = useDebouncedValue(text, 250);
  // The accounts shown stay in place while a changed search is asked (no "Loading…" between):
  // a press on one of them just as the answer comes must not land on an emptied list.
  const picker = useQuery({ ...accountPickerQuery(type, waited), placeholderData: keepPreviousData });
  const link = useLinkContact();
  const hits = (picker.data ?? []).filter((account) => !linkedAccountIds.has(account.id));

  const submit = () => {
    if (chosen === null) return;
    setError(null);
    link.mutate(
      { accountId: chosen, contactId, relationRole: role === "" ? null : role },
      {
        onSuccess: onClose,
        onError: (failure) =>
          setError(
            linkFailureMessage(
              failure,
              t("message.account_already_linked", "That account is already linked to this contact."),
              t("message.link_account_failed", "Could not link this account."),
            ),
          ),
      },
    );
  };

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={t("label.link_account", "Link account")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="primary" disabled={chosen === null || link.isPending} onClick={submit}>
            {link.isPending ? t("label.linking", "Linking…") : t("label.link_account", "Link account")}
          </Button>
        </>
      }
    >
      {error !== null && (
        <Alert tone="error" className="mb-3">
          {error}
        </Alert>
      )}
      <div className="row g-2 mb-3">
        <div className="col-md-6">
          <Input
            autoFocus
            value={text}
            aria-label={t("label.search_accounts", "Search accounts…")}
            placeholder={t("label.search_accounts", "Search accounts…")}
            onChange={(event) => setText(event.target.value)}
          />
        </div>
        <div className="col-md-6">
          <NativeSelect
            aria-label={t("label.account_type", "Account type")}
            value={type}
            clearable={false}
            options={[
              { value: "all", label: t("label.all_accounts", "All accounts") },
              { value: "customer", label: t("label.customers", "Customers") },
              { value: "supplier", label: t("label.suppliers", "Suppliers") },
            ]}
            onChange={(value) => setType(value as AccountPickerType)}
          />
        </div>
      </div>
      <div className="list-group mb-3" role="listbox" aria-label={t("label.accounts", "Accounts")}>
        {picker.isFetching && hits.length === 0 ? (
          <div className="list-group-item text-muted">{t("label.loading", "Loading…")}</div>
        ) : hits.length === 0 ? (
          <div className="list-group-item text-muted">
            {t("label.no_matching_accounts", "No matching accounts.")}
          </div>
        ) : (
          hits.map((account) => (
            <button
              key={account.id}
              type="button"
              role="option"
              aria-selected={chosen === account.id}
              className={`list-group-item list-group-item-action d-flex justify-content-between${chosen === account.id ? " active" : ""}`}
              onClick={() => setChosen(account.id)}
            >
              <span>{account.name}</span>
              <span className={chosen === account.id ? "" : "text-muted"}>{account.taxNumber ?? ""}</span>
            </button>
          ))
        )}
      </div>
      <FormField label={t("label.role_optional", "Role (optional)")}>
        <NativeSelect
          value={role}
          placeholder={t("label.no_specific_role", "No specific role")}
          options={relationRoleOptions(t)}
          onChange={setRole}
        />
      </FormField>
    </Modal>
  );
}
