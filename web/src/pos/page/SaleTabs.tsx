import { translate } from "../../foundation/i18n/i18n";
import { Button, classNames } from "../../foundation/ui/Button";
import { roundMoney } from "../../foundation/format/money";
import type { OpenSale } from "../engine/openSales";

export type TillView = "register" | "orders";

export type SaleTabsProps = {
  view: TillView;
  sales: OpenSale[];
  activeId: string;
  onView: (view: TillView) => void;
  onSwitch: (id: string) => void;
  onThrowAway: (sale: OpenSale) => void;
  onNew: () => void;
};

/** The register/orders switch and one tab per open sale. */
export function SaleTabs({ view, sales, activeId, onView, onSwitch, onThrowAway, onNew }: SaleTabsProps) {
  return (
    <div className="pos-tabs">
      <div className="btn-group" role="group">
        {(["register", "orders"] as const).map((key) => (
          <Button
            key={key}
            size="sm"
            variant={view === key ? "primary" : "secondary"}
            aria-pressed={view === key}
            onClick={() => onView(key)}
          >
            {key === "register"
              ? translate("pos.tabs.register", "Register")
              : translate("pos.tabs.orders", "Orders")}
          </Button>
        ))}
      </div>
      {view === "register" ? (
        <div
          className="pos-tabs__sales"
          role="tablist"
          aria-label={translate("pos.tabs.sales", "Open sales")}
        >
          {sales.map((sale) => {
            const count = roundMoney(sale.lines.reduce((sum, line) => sum + line.quantity, 0));
            const active = sale.id === activeId;
            return (
              <span key={sale.id} className={classNames("pos-tab", active && "is-active")}>
                <button type="button" role="tab" aria-selected={active} onClick={() => onSwitch(sale.id)}>
                  {sale.isReturn ? <span aria-label={translate("pos.tabs.return", "Return")}>↩ </span> : null}
                  #{sale.label}
                  {count > 0 ? <span className="pos-tab__count"> {count}</span> : null}
                </button>
                {active && sales.length > 1 ? (
                  <button
                    type="button"
                    className="pos-tab__close"
                    aria-label={translate("pos.tabs.throw_away", "Throw this sale away")}
                    title={translate("pos.tabs.throw_away", "Throw this sale away")}
                    onClick={() => onThrowAway(sale)}
                  >
                    ×
                  </button>
                ) : null}
              </span>
            );
          })}
          <button
            type="button"
            className="pos-tab pos-tab--new"
            aria-label={translate("pos.tabs.new", "New sale")}
            title={translate("pos.tabs.new", "New sale")}
            onClick={onNew}
          >
            +
          </button>
        </div>
      ) : null}
    </div>
  );
}
