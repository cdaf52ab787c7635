import { useQuery } from "@tanstack/react-query";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  accountAddressesQuery,
  useDeleteAddress,
  useSetDefaultAddress,
  type AddressDraft,
  type AddressEntry,
} from "../api/accountAddresses";
import { AddressDialog } from "./AddressDialog";

export type AccountAddressesPanelProps = { accountId: string; onClose: () => void };

const typeTones = { billing: "primary", shipping: "info", other: "neutral" } as const;

/**
 * The account's address book in its dialog: any number of addresses, one default per type.
 * While one address is edited its own dialog takes the book's place, so that two dialogs
 * never trap the focus against each other.
 */
export function AccountAddressesPanel({ accountId, onClose }: AccountAddressesPanelProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const { country } = useTaxTerm();
  const book = useQuery(accountAddressesQuery(accountId));
  const remove = useDeleteAddress(accountId);
  const setDefault = useSetDefaultAddress(accountId);
  const [editing, setEditing] = useState<AddressDraft | null>(null);
  const typeLabel = (type: string) =>
    type === "billing"
      ? t("label.billing", "Billing")
      : type === "shipping"
        ? t("label.shipping", "Shipping")
        : type === "other"
          ? t("label.other", "Other")
          : type;

  if (editing !== null) {
    return (
      <AddressDialog
        key={editing.id ?? "new"}
        accountId={accountId}
        start={editing}
        onClose={() => setEditing(null)}
      />
    );
  }
  const frame = (content: ReactNode) => (
    <Modal show size="xl" onHide={onClose} title={t("label.addresses", "Addresses")}>
      {content}
    </Modal>
  );
  if (book.isPending) return frame(<p className="text-muted">{t("label.loading", "Loading…")}</p>);
  if (book.isError) return frame(<Alert tone="error">{book.error.message}</Alert>);
  const { addresses, permissions } = book.data;
  const failed = (error: Error) => flash.toast.error(error.message);

  const onDelete = async (entry: AddressEntry) => {
    const confirmed = await confirm({
      title: t("label.delete_address", "Delete address"),
      body: t("label.delete_address_body", {
        type: typeLabel(entry.addressType).toLowerCase(),
        defaultValue: "Delete this {{type}} address?",
      }),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (confirmed) remove.mutate(entry.id, { onError: failed });
  };
  const newEntry: AddressDraft = {
    id: null,
    addressType: "shipping",
    accountName: "",
    contactPerson: "",
    street: "",
    postOfficeBox: "",
    postalCode: "",
    city: "",
    state: "",
    region: "",
    description: "",
    countryCode: country ?? "",
    locale: "",
    phone: "",
    isCountryShown: false,
    isDefault: false,
  };
  const line = (entry: AddressEntry) =>
    [[entry.street, entry.postalCode, entry.city].filter(Boolean).join(" "), entry.state, entry.countryCode]
      .filter(Boolean)
      .join(", ") || "—";

  return frame(
    <div>
      {permissions.canModify && (
        <div className="d-flex justify-content-end mb-2">
          <Button variant="primary" size="sm" onClick={() => setEditing(newEntry)}>
            {t("label.add_address_plus", "+ Add address")}
          </Button>
        </div>
      )}
      {addresses.length === 0 ? (
        <p className="text-muted">{t("label.no_addresses", "No addresses.")}</p>
      ) : (
        <table className="table table-sm align-middle">
          <thead>
            <tr>
              <th>{t("label.type", "Type")}</th>
              <th>{t("label.address", "Address")}</th>
              <th>{t("label.contact", "Contact")}</th>
              <th>
                <span className="visually-hidden">{t("label.default", "Default")}</span>
              </th>
              <th>{t("label.actions", "Actions")}</th>
            </tr>
          </thead>
          <tbody>
            {addresses.map((entry) => (
              <tr key={entry.id}>
                <td>
                  <Badge tone={typeTones[entry.addressType as keyof typeof typeTones] ?? "neutral"}>
                    {typeLabel(entry.addressType)}
                  </Badge>
                </td>
                <td>
                  {entry.accountName && <div className="fw-bold">{entry.accountName}</div>}
                  <div>{line(entry)}</div>
                </td>
                <td>{[entry.contactPerson, entry.phone].filter(Boolean).join(" · ") || "—"}</td>
                <td>{entry.isDefault && <Badge tone="success">{t("label.default", "Default")}</Badge>}</td>
                <td>
                  {permissions.canModify && (
                    <RowActionsMenu
                      actions={[
                        {
                          key: "default",
                          label: t("label.set_default", "Set default"),
                          hidden: entry.isDefault,
                          onClick: () => setDefault.mutate(entry.id, { onError: failed }),
                        },
                        {
                          key: "edit",
                          label: t("label.edit", "Edit"),
                          inline: true,
                          icon: "fa-pen",
                          onClick: () => setEditing(entry),
                        },
                        {
                          key: "delete",
                          label: t("label.delete", "Delete"),
                          danger: true,
                          onClick: () => void onDelete(entry),
                        },
                      ]}
                    />
                  )}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </div>,
  );
}
