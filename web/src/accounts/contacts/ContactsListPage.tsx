import { keepPreviousData, useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { DataTable } from "../../foundation/table/DataTable";
import type { ListSearch } from "../../foundation/table/listSearchSchema";
import { SearchScopePicker } from "../../foundation/table/SearchScopePicker";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { translate } from "../../foundation/i18n/i18n";
import type { RowAction } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useSharedRowMenu } from "../../foundation/ui/useSharedRowMenu";
import { contactListQuery, exportContacts } from "../api/contacts";
import { contactListDefaults } from "./contactListStart";
import { contactColumns, type ContactTableRow } from "./contactColumns";
import { useContactBin } from "./useContactBin";
import { listParamsOf, useListPage } from "../../foundation/table/useListPage";

export type ContactsListPageProps = { search: ListSearch };

/** A contact's icon actions in its row: its dashboard and its details. */
function contactIconActions(row: ContactTableRow): RowAction[] {
  return [
    {
      key: "dashboard",
      label: translate("label.dashboard", "Dashboard"),
      icon: "fa-gauge",
      inline: true,
      to: "/contact/dashboard/$contactId",
      params: { contactId: row.id },
    },
    {
      key: "edit",
      label: translate("label.edit", "Edit"),
      icon: "fa-pen",
      inline: true,
      to: "/contact/edit/$id",
      params: { id: row.id },
    },
  ];
}

/** The people the company deals with. */
export function ContactsListPage({ search }: ContactsListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [exporting, setExporting] = useState(false);
  const moveToBin = useContactBin();

  const page = useListPage(search, contactListDefaults);
  const { sort, direction, scope } = page;
  const params = listParamsOf(search, contactListDefaults);
  const list = useQuery({ ...contactListQuery(params), placeholderData: keepPreviousData });

  const rowMenu = useSharedRowMenu<ContactTableRow>({
    inline: contactIconActions,
    menu: (row) => [
      {
        key: "delete",
        label: t("label.delete", "Delete"),
        icon: "fa-trash",
        danger: true,
        divider: true,
        onClick: () => void moveToBin(row),
      },
    ],
  });
  // The same columns while the page shows the same answer, so that its rows are not drawn again.
  const columns = useMemo(
    () => contactColumns({ t, list: list.data, actions: rowMenu.cell }),
    [t, list.data, rowMenu.cell],
  );

  // A failed export leaves no file, so the user hears why.
  const runExport = async () => {
    setExporting(true);
    try {
      await exportContacts({ search: search.search, sort, direction });
    } catch (error) {
      flash.toast.error(error instanceof Error ? error.message : String(error));
    } finally {
      setExporting(false);
    }
  };

  const newLink = (
    <Link to="/contact/create" className="btn btn-primary">
      {t("label.new_contact", "New contact")}
    </Link>
  );
  const searching = search.search.trim() !== "";

  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={t("label.contacts", "Contacts")}
        actions={
          <div className="d-flex gap-2">
            <Button
              variant="secondary"
              loading={exporting}
              disabled={exporting}
              onClick={() => void runExport()}
            >
              {t("label.export", "Export")}
            </Button>
            {newLink}
          </div>
        }
      />
      {list.isError && (
        <Alert tone="error" className="mb-3">
          {list.error.message}
        </Alert>
      )}
      <DataTable<ContactTableRow>
        columns={columns}
        rows={(list.data?.rows ?? []) as ContactTableRow[]}
        {...page.table(list)}
        pageKey="contacts"
        exportFilename="contacts"
        searchAddon={
          <SearchScopePicker
            fields={[
              { value: "nameEmail", label: t("label.name_and_email", "Name & email") },
              { value: "firstName", label: t("label.first_name", "First name") },
              { value: "lastName", label: t("label.last_name", "Last name") },
              { value: "email", label: t("label.email", "Email") },
              { value: "phoneOffice", label: t("label.phone_office", "Phone (office)") },
              { value: "phoneMobile", label: t("label.phone_mobile", "Phone (mobile)") },
            ]}
            selected={scope.selected}
            onToggle={scope.toggle}
          />
        }
        emptyMessage={
          searching ? t("label.no_contacts_match_search", "No contacts match your search.") : undefined
        }
        emptyState={
          searching
            ? undefined
            : {
                icon: <i className="fas fa-address-book fs-1" aria-hidden="true" />,
                title: t("label.no_contacts_yet", "No contacts yet"),
                description: t(
                  "label.contacts_empty_help_standalone",
                  "Contacts are the people you deal with. Add one here, or from an account’s Contacts tab to link it straight away.",
                ),
                action: newLink,
              }
        }
      />
      {rowMenu.menu}
    </div>
  );
}
