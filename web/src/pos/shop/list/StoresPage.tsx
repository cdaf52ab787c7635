import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { HeaderActions } from "../../../foundation/navigation/HeaderActions";
import { usePageTitle } from "../../../foundation/navigation/PageTitleContext";
import { safeHref } from "../../../foundation/safety/links";
import { openSafeLink } from "../../../foundation/safety/openSafeLink";
import { TableFrame } from "../../../foundation/ui/Card";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { storesQuery, useDeleteStore, type StoreRow } from "../api/stores";

const webSchemes = ["http", "https"] as const;

/** The web address a store is reached at: the published address, else the public one. */
function WebAddress({ store }: { store: StoreRow }) {
  const address = store.storeAddress ?? store.url;
  const href = safeHref(address, { schemes: webSchemes });
  if (address !== null && href !== null)
    return (
      <a
        href={href}
        target="_blank"
        rel="noopener noreferrer"
        onClick={(event) => {
          event.preventDefault();
          void openSafeLink(href, { schemes: webSchemes });
        }}
      >
        {address}
      </a>
    );
  return <>{address ?? store.slug ?? "—"}</>;
}

/** The company's web shops. */
export function StoresPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const stores = useQuery(storesQuery());
  const remove = useDeleteStore();
  usePageTitle(t("label.webstores", "Webstores"));

  const askDelete = async (store: StoreRow) => {
    const confirmed = await confirm({
      title: t("label.delete_store", "Delete store"),
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
      body: (
        <>
          {t("label.delete_store", "Delete store")}{" "}
          <strong>{store.siteName || t("label.unnamed", "(unnamed)")}</strong>
          {t("label.cannot_be_undone_suffix", "? This cannot be undone.")}
        </>
      ),
    });
    if (!confirmed) return;
    remove.mutate(store.id, {
      onSuccess: () => flash.success("store_delete_success", "Store deleted."),
      onError: (error) =>
        flash.toast.error(
          error.message || t("label.store_delete_failed", "Could not delete the store. Please try again."),
        ),
    });
  };

  return (
    <>
      <HeaderActions>
        <Link to="/shop/stores/create" className="btn btn-primary">
          {t("label.new_store", "+ New store")}
        </Link>
      </HeaderActions>
      {stores.error ? <div className="alert alert-danger">{stores.error.message}</div> : null}
      <TableFrame>
        <div className="table-responsive">
          <table className="table table-hover align-middle mb-0">
            <thead>
              <tr>
                <th>{t("label.name", "Name")}</th>
                <th>{t("label.web_address", "Web address")}</th>
                <th>{t("label.language", "Language")}</th>
                <th>{t("label.currency", "Currency")}</th>
                <th className="text-end">{t("label.actions", "Actions")}</th>
              </tr>
            </thead>
            <tbody>
              {stores.isPending ? (
                <tr>
                  <td colSpan={5} className="text-center text-body-secondary py-4">
                    {t("label.loading", "Loading…")}
                  </td>
                </tr>
              ) : null}
              {stores.data?.length === 0 ? (
                <tr>
                  <td colSpan={5} className="text-center text-body-secondary py-4">
                    {t("label.no_stores_found", "No stores found.")}
                  </td>
                </tr>
              ) : null}
              {stores.data?.map((store) => (
                <tr key={store.id}>
                  <td>
                    <Link to="/shop/stores/$id/edit" params={{ id: store.id }} className="fw-medium">
                      {store.siteName || "—"}
                    </Link>
                    {store.siteTitle ? (
                      <div className="small text-body-secondary">{store.siteTitle}</div>
                    ) : null}
                  </td>
                  <td>
                    <WebAddress store={store} />
                  </td>
                  <td>{store.language ?? "—"}</td>
                  <td>{store.currency ?? "—"}</td>
                  <td className="text-end">
                    <RowActionsMenu
                      label={t("label.actions", "Actions")}
                      actions={[
                        {
                          key: "edit",
                          label: t("label.edit", "Edit"),
                          to: "/shop/stores/$id/edit",
                          params: { id: store.id },
                        },
                        {
                          key: "orders",
                          label: t("label.orders", "Orders"),
                          to: "/shop/stores/$storeId/orders",
                          params: { storeId: store.id },
                        },
                        {
                          key: "design",
                          label: t("label.design", "Design"),
                          to: "/shop/stores/$id/edit",
                          params: { id: store.id },
                          search: { tab: "design" },
                        },
                        {
                          key: "delete",
                          label: t("label.delete", "Delete"),
                          danger: true,
                          divider: true,
                          onClick: () => void askDelete(store),
                        },
                      ]}
                    />
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      </TableFrame>
    </>
  );
}
