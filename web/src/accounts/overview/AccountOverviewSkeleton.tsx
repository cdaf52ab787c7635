/** The page's shape while the account loads: a title bar and three cards of placeholder lines. */
export function AccountOverviewSkeleton() {
  const card = (key: string) => (
    <div className="card" key={key}>
      <div className="card-body placeholder-glow">
        {Array.from({ length: 6 }, (_, index) => (
          <span key={index} className="placeholder col-12 mb-2" />
        ))}
      </div>
    </div>
  );
  return (
    <div className="container-fluid py-3" aria-busy="true">
      <div className="placeholder-glow mb-3">
        <span className="placeholder account-overview-title-placeholder" />
      </div>
      <div className="row g-3">
        <div className="col-lg-4 col-xl-3">{card("left")}</div>
        <div className="col-lg-8 col-xl-6">{card("middle")}</div>
        <div className="col-12 col-xl-3">{card("right")}</div>
      </div>
    </div>
  );
}
