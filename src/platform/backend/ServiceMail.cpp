// Administrator mail and coupons of ServiceCore.

#include "platform/backend/Secrets.h"
#include "platform/backend/ServiceArgs.h"
#include "platform/backend/ServiceCore.h"

namespace platform::backend {
namespace {

using namespace args;

// Upper bound of the limit a client may ask PostList for.
constexpr std::int64_t kMaxPage = 100;
constexpr std::size_t kMaxCoupon = 64;
// Stored with each post that PostMail writes and shown again by PostList.
constexpr const char* kAuthor = "operator";

// Posts the session's player may receive now: addressed to them or to everyone, unexpired and
// not yet received.
constexpr const char* kVisiblePosts =
    "FROM posts p LEFT JOIN accounts a ON a.gamer_id = p.addressee "
    "WHERE (p.addressee IS NULL OR p.addressee = ?1) AND p.expiration > ?2 AND p.sent_date <= ?2 "
    "AND NOT EXISTS (SELECT 1 FROM post_receipts r WHERE r.owner = ?1 AND r.post = p.in_date) ";

// Builds the items as PostList shows them. Only id, name and count come from the line; the id goes
// out as text and the count as a number. The key spelling differs between the three builders
// (ItemId here, itemID in ReceivedItems), so sharing one would change a reply.
json::Value ListItems(const std::vector<ServiceItem>& items) {
    json::Value list = json::Value::EmptyArray();
    for (const ServiceItem& line : items) {
        json::Value item = json::Value::EmptyObject();
        item.Add("chartFileName", Str("Currency"));
        item.Add("ItemId", Str(std::to_string(line.id)));
        item.Add("ItemName", Str(line.name));
        item.Add("NameId", Str("0"));
        item.Add("Category", Str("Currency"));
        item.Add("InitialValue", Str("0"));
        item.Add("Resource", Str(""));
        json::Value entry = json::Value::EmptyObject();
        entry.Add("itemCount", Num(line.count));
        entry.Add("item", std::move(item));
        list.Push(std::move(entry));
    }
    return list;
}

// The shape for items just received, used for a single post and for all of them at once.
json::Value ReceivedItems(const std::vector<ServiceItem>& items) {
    json::Value list = json::Value::EmptyArray();
    for (const ServiceItem& line : items) {
        json::Value item = json::Value::EmptyObject();
        item.Add("itemName", Str(line.name));
        item.Add("chartFileName", Str("Currency"));
        item.Add("itemID", Str(std::to_string(line.id)));
        item.Add("hpPower", Str("0"));
        json::Value entry = json::Value::EmptyObject();
        entry.Add("item", std::move(item));
        entry.Add("itemCount", Num(line.count));
        list.Push(std::move(entry));
    }
    return list;
}

// The coupon reply's shape: the keys are spelled as in ListItems, but with fewer of them.
json::Value CouponItems(const std::vector<ServiceItem>& items) {
    json::Value list = json::Value::EmptyArray();
    for (const ServiceItem& line : items) {
        json::Value item = json::Value::EmptyObject();
        item.Add("ItemId", Str(std::to_string(line.id)));
        item.Add("ItemName", Str(line.name));
        item.Add("Category", Str("Currency"));
        item.Add("chartFileName", Str("Currency"));
        json::Value entry = json::Value::EmptyObject();
        entry.Add("itemCount", Num(line.count));
        entry.Add("item", std::move(item));
        list.Push(std::move(entry));
    }
    return list;
}

}  // namespace

ServiceReply ServiceCore::PostList(const Session& session, const json::Value& args) {
    const auto limit = Int(args, "limit", 1, kMaxPage);
    if (!limit) return BadParameter("limit");
    // kVisiblePosts supplies FROM and WHERE and already takes ?1 as the player and ?2 as the time,
    // so further parameters start at ?3. Its dates are compared as text, which only works while
    // they all share one format.
    SqlStatement read(db(), std::string("SELECT p.in_date, p.title, p.content, p.expiration, p.sent_date, ") +
                                "p.author, p.items_json, a.nickname " + kVisiblePosts +
                                "ORDER BY p.sent_date DESC LIMIT ?3");
    read.Bind(1, session.gamerId).Bind(2, NowText()).Bind(3, *limit);
    json::Value posts = json::Value::EmptyArray();
    while (read.Step()) {
        json::Value post = json::Value::EmptyObject();
        post.Add("inDate", Str(read.Text(0)));
        post.Add("title", Str(read.Text(1)));
        post.Add("content", Str(read.Text(2)));
        post.Add("expirationDate", Str(read.Text(3)));
        post.Add("reservationDate", Str(read.Text(4)));
        // A post to everyone has no addressee, so the left join finds no account and column 7 is
        // null.
        post.Add("nickname", read.IsNull(7) ? json::Value() : Str(read.Text(7)));
        // Both reservationDate and sentDate come from the one stored sent_date.
        post.Add("sentDate", Str(read.Text(4)));
        post.Add("author", Str(read.Text(5)));
        post.Add("items", ListItems(ItemsFromJson(read.Text(6))));
        posts.Push(std::move(post));
    }
    json::Value body = json::Value::EmptyObject();
    body.Add("postList", std::move(posts));
    return ServiceReply::Ok(std::move(body));
}

// Marks one post as received and answers with its items. No balance is changed here; the receipt
// is the only thing written.
ServiceReply ServiceCore::ReceivePost(const Session& session, const json::Value& args) {
    const auto post = Key(args, "inDate");
    if (!post) return BadParameter("inDate");
    SqlTransaction transaction(db());
    // The same filter as the list, narrowed to one post. An expired post, someone else's or one
    // already received is therefore reported just like one that does not exist.
    SqlStatement read(db(), std::string("SELECT p.items_json ") + kVisiblePosts + "AND p.in_date = ?3");
    read.Bind(1, session.gamerId).Bind(2, NowText()).Bind(3, *post);
    if (!read.Step()) return NotFound("post");
    const std::vector<ServiceItem> items = ItemsFromJson(read.Text(0));
    // This row is what the NOT EXISTS part of kVisiblePosts looks for, so from the commit on the
    // post is neither listed nor received again.
    SqlStatement receipt(db(), "INSERT INTO post_receipts(owner, post, received_at) VALUES(?, ?, ?)");
    receipt.BindAll(session.gamerId, *post, NowText()).Run();
    transaction.Commit();
    json::Value body = json::Value::EmptyObject();
    body.Add("postItems", ReceivedItems(items));
    return ServiceReply::Ok(std::move(body));
}

ServiceReply ServiceCore::ReceiveAllPosts(const Session& session, const json::Value&) {
    SqlTransaction transaction(db());
    // One time serves the filter and the receipts, so posts taken together carry the same
    // received_at.
    const std::string now = NowText();
    SqlStatement read(db(), std::string("SELECT p.in_date, p.items_json ") + kVisiblePosts);
    read.Bind(1, session.gamerId).Bind(2, now);
    json::Value lists = json::Value::EmptyArray();
    // The ids are collected first and the receipts written after the loop, because the running
    // query itself reads post_receipts and inserting meanwhile could change what it returns.
    std::vector<std::string> received;
    while (read.Step()) {
        received.push_back(read.Text(0));
        // One inner list per post, unlike the flat list of ReceivePost: two posts with 3 and 1
        // items give two lists of those lengths.
        lists.Push(ReceivedItems(ItemsFromJson(read.Text(1))));
    }
    // Nothing to receive is a failure, not an empty success.
    if (received.empty()) return NotFound("post");
    for (const std::string& post : received) {
        SqlStatement receipt(db(), "INSERT INTO post_receipts(owner, post, received_at) VALUES(?, ?, ?)");
        receipt.BindAll(session.gamerId, post, now).Run();
    }
    transaction.Commit();
    json::Value body = json::Value::EmptyObject();
    body.Add("postItems", std::move(lists));
    return ServiceReply::Ok(std::move(body));
}

ServiceReply ServiceCore::UseCoupon(const Session& session, const json::Value& args) {
    const auto code = Text(args, "code", kMaxCoupon);
    if (!code || code->empty()) return BadParameter("coupon");
    SqlTransaction transaction(db());
    // One query fetches all that the decision needs: column 3 counts the uses by all players,
    // column 4 tells whether this player is among them.
    SqlStatement read(
        db(),
        "SELECT items_json, max_uses, valid_until, (SELECT COUNT(*) FROM coupon_uses u WHERE u.code = ?1), "
        "EXISTS (SELECT 1 FROM coupon_uses u WHERE u.code = ?1 AND u.owner = ?2) "
        "FROM coupons WHERE code = ?1");
    read.Bind(1, *code).Bind(2, session.gamerId);
    if (!read.Step()) return NotFound("coupon");
    const std::string now = NowText();
    // Tested before expiry and the use limit, so a player who already redeemed the code gets 409
    // even after it has run out.
    if (read.Int(4) != 0) return ServiceReply::Fail(409, "DuplicatedParameterException", "coupon already used");
    // A coupon ends at valid_until itself, not after it. With max_uses 100, the player who finds
    // 99 uses gets through and the next gets 410.
    if (read.Text(2) <= now || read.Int(3) >= read.Int(1)) {
        return ServiceReply::Fail(410, "GoneException", "coupon no longer valid");
    }
    const std::vector<ServiceItem> items = ItemsFromJson(read.Text(0));
    // This row counts toward the total and also blocks the same player next time.
    SqlStatement use(db(), "INSERT INTO coupon_uses(code, owner, used_at) VALUES(?, ?, ?)");
    use.BindAll(*code, session.gamerId, now).Run();
    transaction.Commit();
    json::Value body = json::Value::EmptyObject();
    // Made fresh for the reply and not stored with the use.
    body.Add("uuid", Str(NewUuid()));
    body.Add("itemObject", CouponItems(items));
    return ServiceReply::Ok(std::move(body));
}

// Returns false, with nothing written, when the named player does not exist.
bool ServiceCore::PostMail(std::string_view title, std::string_view content, const std::vector<ServiceItem>& items,
                           std::string_view to, int days) {
    return Written<bool>([&] {
        // Stays unset when no recipient is named, which stands for a post to everyone.
        std::optional<std::string> addressee;
        if (!to.empty()) {
            // The recipient may be given as id or nickname, but the post always stores the id,
            // since that is what kVisiblePosts compares.
            SqlStatement find(db(), "SELECT gamer_id FROM accounts WHERE gamer_id = ?1 OR nickname = ?1");
            find.BindAll(to);
            if (!find.Step()) return false;
            addressee = find.Text(0);
        }
        // Taken once, so the expiration lies exactly the given days after sent_date. With 7 days,
        // a post sent on the 1st at noon lasts until the 8th at noon; with 0 it is never visible,
        // as the filter wants an expiration later than now.
        const DateTime now = Now();
        SqlStatement insert(db(),
                            "INSERT INTO posts(in_date, addressee, title, content, items_json, sent_date, expiration, "
                            "author) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
        insert
            .BindAll(NewInDate(), addressee, title, content, ItemsToJson(items), now.ToIsoMillisecondsString(),
                     (now + TimeSpan(days, 0, 0, 0)).ToIsoMillisecondsString(), kAuthor)
            .Run();
        return true;
    });
}

bool ServiceCore::CreateCoupon(std::string_view code, const std::vector<ServiceItem>& items, int maxUses, int days) {
    return Written<bool>([&] {
        SqlStatement insert(
            db(), "INSERT OR IGNORE INTO coupons(code, items_json, max_uses, valid_until) VALUES(?, ?, ?, ?)");
        // A code that clashes with a stored one is ignored: Run then reports 0 rows, the result is
        // false, and the existing coupon keeps its items and limits. With 0 days the coupon has
        // already ended when it is made.
        insert.BindAll(code, ItemsToJson(items), maxUses, (Now() + TimeSpan(days, 0, 0, 0)).ToIsoMillisecondsString());
        return insert.Run() > 0;
    });
}

}  // namespace platform::backend
