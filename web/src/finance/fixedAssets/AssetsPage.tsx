import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { QueryView } from "../../foundation/ui/QueryView";
import { assetsQuery, categoriesQuery } from "./api/fixedAssets";
import { assetStatusText, assetStatusTones } from "./assetStatus";
import { NewAssetModal } from "./NewAssetModal";

/** The fixed-asset register. */
export function AssetsPage() {
  const { t } = useTranslation();
  const assets = useQuery(assetsQuery());
  const categories = useQuery(categoriesQuery());
  const [creating, setCreating] = useState(false);
  const categoryName = (id: string | null) =>
    categories.data?.find((category) => category.id === id)?.name || "—";

  return (
    <div className="container-fluid py-3">
      <QueryView query={assets}>
        {(rows) => (
          <>
            <PageHeader
              actions={
                <Button onClick={() => setCreating(true)}>{`+ ${t("label.new_asset", "New asset")}`}</Button>
              }
            />
            <div className="table-responsive">
              <table
                className="table table-hover align-middle"
                aria-label={t("label.fixed_assets", "Fixed assets")}
              >
                <thead>
                  <tr>
                    <th>{t("label.code", "Code")}</th>
                    <th>{t("label.name", "Name")}</th>
                    <th>{t("label.category", "Category")}</th>
                    <th className="text-end">{t("label.cost", "Cost")}</th>
                    <th>{t("label.status", "Status")}</th>
                    <th className="text-end">
                      <span className="visually-hidden">{t("label.actions", "Actions")}</span>
                    </th>
                  </tr>
                </thead>
                <tbody>
                  {rows.length === 0 && (
                    <tr>
                      <td colSpan={6} className="text-muted">
                        {t("label.no_assets_yet", "No assets yet.")}
                      </td>
                    </tr>
                  )}
                  {rows.map((asset) => (
                    <tr key={asset.id}>
                      <td>{asset.code || "—"}</td>
                      <td>{asset.name}</td>
                      <td>{categoryName(asset.categoryId)}</td>
                      <td className="text-end qv-sensitive">{asset.acquisitionCost.toFixed(2)}</td>
                      <td>
                        <Badge tone={assetStatusTones[asset.status] ?? "neutral"}>
                          {assetStatusText(asset.status)}
                        </Badge>
                      </td>
                      <td className="text-end">
                        <Link
                          className="btn btn-sm btn-outline-primary"
                          to="/fixed-assets/assets/$id"
                          params={{ id: asset.id }}
                          aria-label={`${t("label.open", "Open")} ${asset.name}`}
                        >
                          {t("label.open", "Open")}
                        </Link>
                      </td>
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
          </>
        )}
      </QueryView>
      {creating && <NewAssetModal categories={categories.data ?? []} onClose={() => setCreating(false)} />}
    </div>
  );
}
